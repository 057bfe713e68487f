/*
 * Defines the scene shown while the game loads. Build first adds the objects that last for the
 * whole run, then a canvas with the picture, the title and a progress bar. LoadingScene ties these
 * to the game: it receives the bar's fill and the name of the scene to load.
 */
#include "scenes/title_scene.h"

#include "engine/audio/audio_source.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "screens/audio/xu_music.h"
#include "screens/flow/app_behaviours.h"
#include "screens/flow/loading_scene.h"
#include "screens/localisation/localizator.h"
#include "screens/widgets/undestroyable_light.h"
#include "settlement/persistence/game_scene_manager.h"
#include "settlement/persistence/save_manager.h"

namespace yarl {
namespace {

using namespace kit;

/// Each of these keeps the first copy of itself, however often the scene is loaded.
void AddRunLongObjects(Object& root) {
  root.AddChild("SaveManager").Add<SaveManager>();
  root.AddChild("Localizator").Add<LocalizeSpace::Localizator>();
  root.AddChild("SessionCounter").Add<SessionCounter>();

  Object& music = root.AddChild("Music");
  auto& tune = music.Add<AudioSource>();
  tune.clip = "music";
  // Marks the source as music, which sets it apart from the sound effects.
  tune.kind = SoundKind::music;
  music.Add<XUMusic>();

  Object& application = root.AddChild("Application");
  application.Add<UndestroyableLight>();
  application.Add<Escape>();
  application.Add<NeverSleep>();
}

Image& ProgressBar(Object& canvas) {
  Object& plate =
      Panel(canvas, "progress", "ui/panel_dark", At(kBottom, {0, 54}, {440, 88})).object();
  Caption(plate, "loading", theme::kButtonLabel.Sized(24), At(kTop, {0, -26}, {400, 34}));
  // Returns the fill and not the plate, as the fill is the part LoadingScene is given to work
  // with.
  return *Bar(plate, "bar", theme::kGold, At(kBottom, {0, 28}, {400, 28})).fill;
}

void Build(Object& root) {
  AddRunLongObjects(root);
  Object& canvas = kit::Screen(root, "title", 0);
  kit::Picture(canvas, "loading/picture", Inside()).fit = Image::Fit::cover;
  kit::Picture(canvas, "loading/title", At({0.5f, 0.79f}, {}, {720, 202}));

  auto& loading = canvas.Add<LoadingScene>();
  loading.loadLineHandler = ProgressBar(canvas);
  loading.nameScene = kGameSceneName;
}

}  // namespace

// Only hands over the name and the builder; nothing is built until Build is called with a root.
SceneDefinition TitleScene() { return {std::string(GameSceneManager::LOADING_SCENE_NAME), Build}; }

}  // namespace yarl
