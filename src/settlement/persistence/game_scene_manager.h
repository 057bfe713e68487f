#pragma once

#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/object.h"

namespace yarl {

class DecorativeHutControl;

/// Starts play in the game scene: it brings the saved game back, and then either runs the tutorial
/// or makes up for the time away and sets the huts to work.
///
/// It goes ahead of whatever reads a model as it is created. Its root object needs a `CanvasGroup`,
/// or the region map would deactivate it.
class GameSceneManager : public Component {
 public:
  using TimeHasPassed = Event<int>;

  static constexpr std::string_view LOADING_SCENE_NAME = "loading";
  /// Real seconds at the start of play in which no interstitial shows.
  static constexpr int TIME_TO_SHOW_START_OFFER = 60;

  /// Play has started. Raised once in a scene.
  static inline PerRun<Event<>> onInit;
  /// The seconds since the previous visit, raised before the huts are set up.
  static inline PerRun<TimeHasPassed> timeHasPassed;

  /// Every hut of the map.
  std::vector<Ref<DecorativeHutControl>> hutControl;
  /// Built inactive, and activated when play starts.
  std::vector<Ref<Object>> objectsToShow;
  /// The region map.
  Template mapTemplate;
  bool IsInit = false;

  /// Null outside the game scene.
  static GameSceneManager* Instance();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { Init(); }
  void OnDisable() override;

  void Init();
  void StartTutorial();
  void StartPlay();
  void AnnouncePlay();
  void SetTutorialCompleted();
  void ShowObjects();
  Routine DelayShowStartOffer();
};

}  // namespace yarl
