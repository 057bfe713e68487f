#include "scenes/game_scene.h"

#include "scenes/kit/kit.h"
#include "scenes/region.h"
#include "scenes/settlement/hud.h"
#include "scenes/settlement/layers.h"
#include "scenes/settlement/settlement.h"
#include "scenes/settlement/sounds.h"
#include "scenes/settlement/tutorial.h"
#include "scenes/windows/window_templates.h"
#include "settlement/persistence/game_scene_manager.h"
#include "settlement/standing/player_data_manager.h"

namespace yarl {
namespace {

/// The group keeps it awake under the region map.
GameSceneManager& AddController(Object& root) {
  Object& controller = root.AddChild("controller");
  controller.Add<CanvasGroup>();
  auto& game = controller.Add<GameSceneManager>();
  game.mapTemplate = MakeRegion;
  controller.Add<PlayerDataManager>().firebase = controller.Add<Firebase>();
  return game;
}

void AddWindowCanvas(Object& root) {
  Object& canvas = kit::Screen(root, "UI", layers::kWindows);
  canvas.tag = "UI";
  canvas.Add<PopupManagerSpace::PopupManager>().popupTemplates = GameWindows();
}

void Build(Object& root) {
  auto& game = AddController(root);
  const Object& sounds = AddSounds(root);
  game.hutControl = AddSettlement(root, sounds);
  game.objectsToShow = AddHud(root, *root.Find("raid/front"));
  AddWindowCanvas(root);
  AddTutorial(root);
  // Takes longer than a frame to read too, but is not in the first one: it is read in the frames'
  // spare time while the settlement shows, and opening the region still does not stall.
  Pictures::PreloadWhenIdle("region/map");
}

/// The first frame shows the ground, which takes longer than a frame to read.
std::vector<std::function<void()>> Preparations() {
  return {[] { Pictures::Preload("world/ground"); }};
}

}  // namespace

SceneDefinition GameScene() { return {kGameSceneName, Build, Preparations()}; }

}  // namespace yarl
