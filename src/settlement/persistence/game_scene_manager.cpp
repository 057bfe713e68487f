#include "settlement/persistence/game_scene_manager.h"

#include "engine/scene/scenes.h"

namespace yarl {
namespace {

PerRun<Ref<GameSceneManager>> instance;

}  // namespace

GameSceneManager* GameSceneManager::Instance() { return Scenes::Remembered(*instance); }

}  // namespace yarl
