/*
 * Switches the listed objects that still exist, and only then raises `ObjectsSetActive`, so its
 * listeners find the group already in the new state.
 */
#include "screens/widgets/canvas_manager.h"

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace yarl {
namespace {

PerRun<Ref<CanvasManager>> instance;

}  // namespace

CanvasManager* CanvasManager::Instance() { return Scenes::Remembered(*instance); }

void CanvasManager::SetActiveObjects(bool makeActive) {
  for (const auto& member : gameObjectsInCanvas) {
    if (member) member->SetActive(makeActive);
  }
  ObjectsSetActive.Raise(makeActive);
}

}  // namespace yarl
