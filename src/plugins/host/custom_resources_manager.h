#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/ports/input_source.h"
#include "engine/scene/component.h"
#include "plugins/events/zr_events.h"
#include "plugins/host/host_debug_menu.h"
#include "plugins/logging/zr_logger.h"

namespace yarl::CustomCode {

/// Brings the application up from the first scene: it waits for the build configuration, creates
/// the plug-ins that the resource folder "CustomCode" names and opens the next scene. It then stays
/// for the run, and hands its settings to the plug-ins in every frame.
class CustomResourcesManager : public Component {
 public:
  static constexpr std::string_view CUSTOM_ITEM_PATH = "CustomCode";

  static const ZRLogging::ZRLogger zrLogger;
  static inline PerRun<Ref<CustomResourcesManager>> Instance;
  /// Start-up has ended.
  static inline PerRun<bool> isInit;
  static inline PerRun<Event<>> EndInit;

  /// Runs the callback at the end of start-up, or at once if that is past. It is never
  /// unsubscribed, so one that belongs to a component checks a `Ref`.
  static void isInitPlugin(std::function<void()> callback);

  /// The native message of the same name, which is passed on to the events plug-in.
  static void OnApplicationInactive();

  /// The next scene is opened only from this one.
  std::string customCodeSceneName = "SceneCustomCode";
  bool shouldLoadNextScene = true;
  bool debugMenu = false;

  bool enableAssetBundles = false;
  /// If set, the next scene is this one, and it waits for the content package.
  std::string assetBundlesNextSceneName;

  bool enableTallyra = true;
  bool tallyraDebugMode = false;

  bool enableZREvents = true;
  bool zrEventsAutoInterstitial = true;
  ZREvents::AutoInterstitialScene::List zrEventsAutoInterstitialScenes;
  bool zrEventsCrossAd = false;
  bool zrEventsAdAtStart = true;
  float zrEventsStartScreenOpacity = 0.95f;
  bool zrEventsDebugMode = false;
  bool zrEventsAutoPause = false;

  bool enableZRLogger = true;
  bool enableLogConsole = false;
  int consoleFontSize = 25;
  Key consoleToggleKey = Key::backQuote;
  float consoleShakeAcceleration = 5;

  bool enableCustomQualitySetup = true;
  bool cqsCustomMode = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnGui(Gui& gui) override;
  bool OnMessage(std::string_view method, std::string_view text) override;

  /// Hands the settings to the plug-ins.
  void ThrowParameters() const;
  void LoadPlugin();
  void TakeProjectSwitches();
  void SwitchOnDebugMode(std::string_view plugin);
  static std::vector<std::string> LoadClassesByResources();
  void MakeItems(const std::vector<std::string>& classes);
  Routine StartAppShortly();
  void StartApp() const;
  void LoadNextScene() const;

  HostDebugMenu menu_;
};

namespace CustomCodeShell {

inline void AddActionOnEndInitCustomCode(std::function<void()> callback) {
  CustomResourcesManager::isInitPlugin(std::move(callback));
}

}  // namespace CustomCodeShell
}  // namespace yarl::CustomCode
