/*
 * Runs the loading as a coroutine: the documents are parsed first, so a fault there ends the run
 * before the scene begins to load. Standard exceptions from either stage end in `LoadOrQuit`.
 */
#include "screens/flow/loading_scene.h"

#include <cstdlib>

#include "engine/application.h"
#include "engine/ui/image.h"
#include "settlement/balance/game_balance_parser.h"
#include "settlement/neighbours/missions/reds_mission_parser.h"

namespace yarl {

Routine LoadingScene::LoadOrQuit() {
  try {
    co_await Load();
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    Application::Quit(EXIT_FAILURE);
  }
}

Routine LoadingScene::Load() {
  GameBalanceParser::Parse();
  RedsMissionParser::CheckAllMissions();
  co_await NextFrame();
  const auto load = Scenes::LoadInBackground(nameScene);
  while (!load->isDone) {
    // Keeps the scene from activating until its progress reaches `kHeld`, and then releases it.
    load->allowActivation = load->progress >= SceneLoad::kHeld;
    loadLineHandler->fillAmount = load->progress;
    co_await NextFrame();
  }
}

}  // namespace yarl
