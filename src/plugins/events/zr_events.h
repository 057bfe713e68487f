#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/system/screen.h"

namespace yarl::ZREvents {

/// A scene on whose arrival the native side may show an interstitial of its own accord.
struct AutoInterstitialScene {
  /// Shared with the host. No list allows every scene; an empty one allows none.
  using List = std::shared_ptr<std::vector<AutoInterstitialScene>>;

  /// Makes a missing list from the project's settings or, `fromInspector`, marks the entries that
  /// those settings do not name as skipped.
  static List UpdateList(List list, bool fromInspector);

  std::string name;
  bool skip = false;
};

/// The events plug-in. It starts once the build configuration is parsed and stays for the run:
/// it tells the native side of scene changes and pauses, and turns the native side's messages into
/// the events of `Ad`, `Policy`, `Sharing` and `Internet`.
class ZREvents final : public Component {
 public:
  AutoInterstitialScene::List autoInterstitialScenes;
  bool DebugMode = false;
  /// Draws the debug menu when there is no host to do so.
  bool DebugMenu = false;
  /// Forwards the five scene events below to the native side.
  bool AutoInterstitial = true;
  /// Stops time and sound while an interstitial shows. Read once, at the start.
  bool AutoPause = false;
  bool HandleController = false;
  bool CrossAd = false;
  bool AdAtStart = true;
  float StartScreenOpacity = 0.95f;
  int InterstitialDelay = 60;

  /// While this is set, the host's values below replace the settings above.
  static inline PerRun<bool> customCodeEnable;
  static inline PerRun<AutoInterstitialScene::List> ccAutoInterstitialScenes;
  static inline PerRun<bool> ccDebugMode;
  static inline PerRun<bool> ccDebugMenu;
  static inline PerRun<bool> ccAutoInterstitial;
  static inline PerRun<bool> ccAutoPause;
  static inline PerRun<bool> ccHandleController;
  static inline PerRun<bool> ccCrossAd;
  static inline PerRun<bool> ccAdAtStart;
  static inline PerRun<float> ccStartScreenOpacity{0.95f};
  static inline PerRun<int> ccInterstitialDelay{60};

  static inline PerRun<Ref<ZREvents>> Instance;
  static inline PerRun<bool> isInit;
  /// The object that the native side sends its messages to; empty until the start.
  static inline PerRun<std::string> currentReceiverName;

  static inline PerRun<Event<>> EndInit;
  static inline PerRun<Event<>> NewSceneEvent;
  static inline PerRun<Event<>> PauseEvent;
  static inline PerRun<Event<>> ResumeEvent;
  static inline PerRun<Event<>> ApplicationInactiveEvent;
  static inline PerRun<Event<>> OrientationChangeEvent;
  static inline PerRun<Event<>> InterstitialLoadedEvent;
  static inline PerRun<Event<>> InterstitialFailedEvent;

  /// Runs the callback once the plug-in has started, which may be at once.
  static Subscription isInitPlugin(std::function<void()> callback);
  static void OnApplicationInactive() { ApplicationInactiveEvent->Raise(); }
  static void onInterstitialFailedStatic();
  /// Logs the line if the plug-in runs in debug mode.
  static void Trace(std::string_view line);

  void DrawDebugMenu(Gui& gui);
  void CloseDebugMenu();

  /// A status of the start screen, and the rate at which its progress should run.
  static inline PerRun<Event<const std::string&, float>> ChangeStatus;
  static inline PerRun<Event<>> EndShowStatus;

  /// Whether a start screen should wait for the day's first interstitial.
  static bool isShowStartPopup();
  static bool isShowExitPopup();
  /// Walks the start screen through its statuses in up to half a minute. A loaded interstitial
  /// ends the walk or, if the statuses tell of real work (`isProcess`), hurries it.
  void SetStatusInside(std::vector<std::string> statuses, bool isProcess);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnGui(Gui& gui) override;
  bool OnMessage(std::string_view method, std::string_view text) override;

  void LoadPlugin();
  void RegisterWithNativeSide() const;
  void TakeHostSettings();
  void ChangeAutoInterstitial();
  void OnSceneLoaded();
  void SetNewLevel();
  bool AllowsInterstitialIn(const std::string& newLevel) const;
  void ProcessTimescale();

  std::vector<Subscription> forwards_;
  bool sceneLoaded_ = true;
  std::string currentLevel_;
  float currentTimescale_ = 1;
  ScreenOrientation CurrentOrientation_ = ScreenOrientation::Unknown;
};

}  // namespace yarl::ZREvents
