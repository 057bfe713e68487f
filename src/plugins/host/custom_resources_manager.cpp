/*
 * Carries the application from its first scene to the next. OnCreate marks the plug-ins as
 * host-driven and waits for the parsed configuration; LoadPlugin then lays the project's switches
 * over the fields, creates the plug-ins and ends in StartApp, which raises EndInit. The public
 * fields are the source of the settings: ThrowParameters copies them to the plug-ins' static
 * values, so a change by the debug menu arrives with the next frame's pass.
 */
#include "plugins/host/custom_resources_manager.h"

#include <array>

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "plugins/analytics/event_manager.h"
#include "plugins/config/zr_parse_json_config.h"
#include "plugins/host/custom_quality_setup.h"
#include "plugins/host/package_loader.h"
#include "plugins/logging/zr_logger_console.h"
#include "plugins/utils/single_instance.h"

namespace yarl::CustomCode {
namespace {

using Host = CustomResourcesManager;
using Analytics = Tallyra::EventManager;
using Console = ZRLogging::ZRLoggerConsole;
using Events = ZREvents::ZREvents;
using QualitySetup = CustomQualitySetup::CustomQualitySetup;
using ZRConfigsParser::ProjectSettings;
using ZRConfigsParser::ZRBuildParamsInside;
using ZRConfigsParser::ZRParseJsonConfig;
using ZRConfigsParser::ZRProjectInfoInside;

constexpr std::string_view kConsoleName = "ZRLoggerConsole";

// One row of the table that turns a resource name into a component. `name` is the search key,
// while `objectName` and `title` label the scene object and the log, so they may differ from it:
// "EventManager" makes an object called "Tallyra".
struct Plugin {
  /// As the plug-in list names it.
  std::string_view name;
  // Points to the host's switch, which is therefore read when the plug-ins are made and not when
  // the table is built.
  bool Host::*enabled;
  std::string_view objectName;
  std::string_view title;
  void (*addTo)(Object&);
};

template <class T>
void AddTo(Object& object) {
  object.Add<T>();
}

constexpr std::array kPlugins{
    Plugin{"ZREvents", &Host::enableZREvents, "ZREvents", "ZR Events", AddTo<Events>},
    Plugin{"CustomQualitySetup", &Host::enableCustomQualitySetup, "CustomQualitySetup",
           "Custom Quality Setup", AddTo<QualitySetup>},
    Plugin{"EventManager", &Host::enableTallyra, "Tallyra", "Tallyra", AddTo<Analytics>},
    Plugin{kConsoleName, &Host::enableZRLogger, "ZRLogger", "ZR Logger", AddTo<Console>},
};

}  // namespace

const ZRLogging::ZRLogger Host::zrLogger =
    ZRLogging::ZRLogger::GetInstance("CustomResourceManager: ");

void Host::isInitPlugin(std::function<void()> callback) {
  if (*isInit) return callback();
  EndInit->Subscribe(std::move(callback)).Detach();
}

void Host::OnApplicationInactive() { Events::OnApplicationInactive(); }

void Host::OnCreate() {
  if (!ClaimInstance(*Instance, *this)) return;
  *Console::customCodeEnable = true;
  *Events::customCodeEnable = true;
  *Analytics::customCodeEnable = true;
  *QualitySetup::customCodeEnable = true;
  ThrowParameters();

  ZRParseJsonConfig::CreateIfMissing();
  // The parse may end after this host is gone, so the callback holds a `Ref` and checks it instead
  // of capturing `this`.
  ZRParseJsonConfig::isParseEnd([self = Ref(*this)] {
    if (self) self->LoadPlugin();
  });
}

void Host::OnFrame() { ThrowParameters(); }

void Host::OnGui(Gui& gui) {
  if (debugMenu) menu_.Draw(gui, *this);
}

bool Host::OnMessage(std::string_view method, std::string_view /*text*/) {
  if (method != "OnApplicationInactive") return false;
  OnApplicationInactive();
  return true;
}

void Host::ThrowParameters() const {
  *CustomResourcesManagerAssetBundles::nextSceneName = assetBundlesNextSceneName;
  *Analytics::ccDebugMode = tallyraDebugMode;
  *QualitySetup::ccCustomMode = cqsCustomMode;

  *Events::ccAutoInterstitial = zrEventsAutoInterstitial;
  *Events::ccAutoInterstitialScenes = zrEventsAutoInterstitialScenes;
  *Events::ccCrossAd = zrEventsCrossAd;
  *Events::ccAdAtStart = zrEventsAdAtStart;
  *Events::ccStartScreenOpacity = zrEventsStartScreenOpacity;
  *Events::ccDebugMode = zrEventsDebugMode;
  *Events::ccAutoPause = zrEventsAutoPause;

  *Console::ccEnableConsole = enableLogConsole;
  *Console::ccFontSize = consoleFontSize;
  *Console::ccToggleKey = consoleToggleKey;
  *Console::ccShakeAcceleration = consoleShakeAcceleration;
}

void Host::LoadPlugin() {
  TakeProjectSwitches();
  // The plug-ins start before the next frame's pass, and some settings count only then.
  ThrowParameters();
  MakeItems(LoadClassesByResources());

  if (ZRProjectInfoInside::values->eventConsole &&
      ZRBuildParamsInside::values->build_type == "test") {
    Start(StartAppShortly());
  } else {
    StartApp();
  }
}

// Lays the project's settings over the host's fields. The first four assignments replace what a
// field held, whereas the log console and the debug modes can only be switched on here: a missing
// entry leaves them as they were.
void Host::TakeProjectSwitches() {
  const ProjectSettings& project = *ZRProjectInfoInside::values;
  zrEventsAutoInterstitial = !project.disableAutoInterstitial;
  zrEventsCrossAd = project.crossAd;
  zrEventsAdAtStart = project.advertisingAtTheStart;
  zrEventsStartScreenOpacity = project.startScreenOpacity;
  if (project.enableZRLoggerConsole) enableLogConsole = true;
  // Empty text keeps the present value; other text gives true only if it equals BoolText(true),
  // and false otherwise.
  if (!project.customCodeDebug.empty()) debugMenu = project.customCodeDebug == BoolText(true);
  for (const std::string& plugin : project.debugModeForPlugins) SwitchOnDebugMode(plugin);
  if (zrEventsAutoInterstitial && project.autoInterstitialScenes) {
    zrEventsAutoInterstitialScenes =
        ZREvents::AutoInterstitialScene::UpdateList(zrEventsAutoInterstitialScenes, false);
  }
}

// Looks for a setting that ends with the lower-case plug-in name plus "debugmode". "ZREvents"
// becomes "zreventsdebugmode" and matches, as does the shorter "Events". The first match wins, and
// a name that fits neither changes nothing.
void Host::SwitchOnDebugMode(std::string_view plugin) {
  const auto names = [wanted = ToLower(plugin) + "debugmode"](std::string_view setting) {
    return setting.ends_with(wanted);
  };
  if (names("tallyradebugmode")) {
    tallyraDebugMode = true;
  } else if (names("zreventsdebugmode")) {
    zrEventsDebugMode = true;
  }
}

std::vector<std::string> Host::LoadClassesByResources() {
  std::vector<std::string> classes = Resources::TextNames(CUSTOM_ITEM_PATH);
  if (const auto console = std::ranges::find(classes, kConsoleName); console != classes.end()) {
    // Moves the console to the end and keeps the others in order, so MakeItems creates it last:
    // ZRLoggerConsole, ZREvents, EventManager becomes ZREvents, EventManager, ZRLoggerConsole.
    std::rotate(console, console + 1, classes.end());
  }
  return classes;
}

void Host::MakeItems(const std::vector<std::string>& classes) {
  if (enableAssetBundles) object().Add<CustomResourcesManagerAssetBundles>();
  std::string pluginsNames = "    ZR Configs Parser";
  for (const std::string& name : classes) {
    const auto* plugin = std::ranges::find(kPlugins, name, &Plugin::name);
    // The end check stands first because the end iterator has no row to read a switch from. Names
    // outside the table are passed over without a log line.
    if (plugin == kPlugins.end() || !(this->*plugin->enabled)) continue;
    // A plug-in that throws is logged and left out of the list, and the loop goes on with the next
    // name.
    try {
      plugin->addTo(Scenes::Root().AddChild(std::string(plugin->objectName)));
      pluginsNames += fmt::format("\n    {}", plugin->title);
    } catch (const std::exception& failure) {
      zrLogger.LogException(failure);
    }
  }
  zrLogger.Log("Starts with plugins:\n" + pluginsNames);
}

Routine Host::StartAppShortly() {
  co_await Seconds(0.2f);
  StartApp();
}

void Host::StartApp() const {
  // With asset bundles on and a scene name set, the loader opens the scene after its package; if
  // either is missing, that falls to the host.
  const bool loaderOpensScene = enableAssetBundles && !assetBundlesNextSceneName.empty();
  if (shouldLoadNextScene && !loaderOpensScene) LoadNextScene();
  // Raised before the console's flag is set, so lines that the callbacks log still take the
  // logger's direct start-up path to the console.
  EndInit->Raise();
  *isInit = true;
  *Console::customCodeIsInit = true;
}

void Host::LoadNextScene() const {
  try {
    if (Scenes::ActiveName() == customCodeSceneName) Scenes::Load(1);
  } catch (const std::out_of_range&) {
    // A build of one scene stays in it.
  }
}

}  // namespace yarl::CustomCode
