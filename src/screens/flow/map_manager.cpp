/*
 * Swaps the game for the region map and back. `Show` notes the scene's root objects, adds the map,
 * conceals the noted ones and stops time; `Hide` removes the map, reveals them and sets time
 * going. `loadedMaps` doubles as the mark that the map is open, and both methods log an error and
 * do nothing else when called in the wrong state.
 */
#include "screens/flow/map_manager.h"

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "screens/windows/popup_manager.h"
#include "settlement/persistence/game_scene_manager.h"

namespace yarl {
namespace {

using PopupManagerSpace::PopupManager;

constexpr std::string_view kSounds = "sounds";

PerRun<Ref<Object>> loadedMaps;
PerRun<std::vector<Ref<Object>>> gameSceneObjects;

void SetShown(CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1 : 0;
  group.interactable = group.blocksRaycasts = shown;
}

// A root with a `CanvasGroup` stays active and is only made invisible and deaf to input.
void Conceal(Object& root) {
  if (auto* group = root.TryGet<CanvasGroup>()) {
    SetShown(*group, false);
  } else if (root.name != kSounds) {
    root.SetActive(false);
  }
}

void Reveal(Object& root) {
  root.SetActive(true);
  if (auto* group = root.TryGet<CanvasGroup>()) SetShown(*group, true);
}

}  // namespace

bool MapManager::IsOpen() { return static_cast<bool>(*loadedMaps); }

void MapManager::Show() {
  if (IsOpen()) return Log::Error("Error! MapManager: попытка загрузить уже загруженный префаб");
  const Template& mapTemplate = Ref(GameSceneManager::Instance())->mapTemplate;
  PopupManager::UnloadAllPopup();
  gameSceneObjects->clear();
  // Noted before the map is built under the same root, or the map would be concealed with the
  // game.
  for (const auto& root : Scenes::Root().children()) gameSceneObjects->emplace_back(*root);
  *loadedMaps = Instantiate(mapTemplate, Scenes::Root());
  for (const auto& root : *gameSceneObjects) Conceal(*root);
  Time::SetScale(0);
}

void MapManager::Hide() {
  if (!IsOpen()) {
    return Log::Error(
        "Error! MapManager: попытка выгрузить карту, когда она не загружена или отсутствуют "
        "обьекты в gameSceneObjects");
  }
  PopupManager::UnloadAllPopup();
  // The map goes first, so that whatever wakes finds the game's own window manager in charge.
  std::exchange(*loadedMaps, nullptr)->Destroy();
  // The list is taken out first, so the shared one is already empty while the roots wake.
  for (const auto& root : std::exchange(*gameSceneObjects, {})) {
    // A root may have been destroyed while the map was open.
    if (root) Reveal(*root);
  }
  Time::SetScale(1);
}

void MapButton::OnStart() {
  // Captures nothing, so it can go on serving the button after this component has removed itself
  // below.
  const auto toggleMap = [] { MapManager::IsOpen() ? MapManager::Hide() : MapManager::Show(); };
  object().Get<Button>().onClick.Subscribe(toggleMap).Detach();
  Remove();
}

}  // namespace yarl
