#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/text_limits.h"

namespace yarl::ZRConfigsParser {

/// Both build files: 13 and 30 values ship, and a file far larger is still read at once.
inline constexpr TextLimits kConfigLimits{.bytes = std::size_t{1} << 20U, .entries = 65'536};

/// What both parsers keep of "zr_builds.txt".
struct BuildFacts {
  std::string bundle;
  std::string innerID;
  std::string platform;
  std::vector<std::string> language;
  std::string payment;
  bool hasBanner = false;
};

/// What "zr_builds.txt" says of this build.
struct ZRBuildParams : BuildFacts {
  std::string build_type;
  /// The file has passed every check.
  bool _loaded = false;
};

/// The keys of the build file, and the values read so far.
struct ZRBuildParamsInside {
  static constexpr std::string_view ZR_BUILDS_FILE_NAME = "zr_builds.txt";
  static constexpr std::string_view BUILD_PARAMS_KEY = "build_params";
  static constexpr std::string_view BUNDLE_KEY = "bundle";
  static constexpr std::string_view INNER_ID_KEY = "innerID";
  static constexpr std::string_view PLATFORM_KEY = "platform";
  static constexpr std::string_view LANGUAGE_KEY = "language";
  static constexpr std::string_view PAYMENT_KEY = "payment";
  static constexpr std::string_view HAS_BANNER_KEY = "has_banner";
  static constexpr std::string_view BUILD_TYPE_KEY = "build_type";

  static inline PerRun<ZRBuildParams> values;
};

struct BannerPosition {
  std::string x;
  std::string y;
};

/// What "zr_project.txt" says of the project. The initial values are the defaults of its switches.
struct ProjectSettings {
  struct CustomQualitySetting {
    int ram = 0;
    int qualityLevel = 0;
    int masterTextureLimit = 0;

    bool operator==(const CustomQualitySetting&) const = default;
  };

  std::vector<std::string> availableLanguages;
  std::vector<CustomQualitySetting> customQualitySettings;
  std::string bannerMethod;
  BannerPosition bannerPosition;
  std::string orientation;
  std::vector<std::string> resolutions;

  bool disableAutoInterstitial = false;
  bool crossAd = false;
  bool advertisingAtTheStart = true;
  float startScreenOpacity = 0.95f;
  /// Any text switches the console on.
  std::optional<std::string> enableZRLoggerConsole;
  /// "True", "False", or empty when the file does not say.
  std::string customCodeDebug;
  std::vector<std::string> debugModeForPlugins;
  int interstitialDelay = 60;
  std::optional<std::vector<std::string>> autoInterstitialScenes;
  bool eventConsole = false;

  /// The file has passed every check.
  bool _loaded = false;
};

/// The keys of the project file, and the values read so far.
struct ZRProjectInfoInside {
  using CustomQualitySetting = ProjectSettings::CustomQualitySetting;
  struct Values : ProjectSettings {
    int app_id = 0;
    int balancer_app_id = 0;
    int offers_app_id = 0;
  };

  static constexpr std::string_view ZR_PROJECT_FILE_NAME = "zr_project.txt";
  static constexpr std::string_view PROJECT_INFO_KEY = "project_info";
  static constexpr std::string_view AVAILABLE_LANGUAGES_KEY = "available_languages";
  static constexpr std::string_view QUALITY_SETTINGS_KEY = "quality_settings";
  static constexpr std::string_view RAM_KEY = "ram";
  static constexpr std::string_view QUALITY_LEVEL_KEY = "quality_level";
  static constexpr std::string_view MASTER_TEXTURE_LIMIT_KEY = "master_texture_limit";
  static constexpr std::string_view BANNER_METHOD_KEY = "banner_method";
  static constexpr std::string_view BANNER_POSITION_KEY = "banner_position";
  static constexpr std::string_view ORIENTATION_KEY = "orientation";
  static constexpr std::string_view RESOLUTION_KEY = "resolutions";

  static constexpr std::string_view DISABLE_AUTO_INTERSTITIAL_KEY = "disable_auto_interstitial";
  static constexpr std::string_view CROSS_AD_KEY = "cross_ad";
  static constexpr std::string_view APP_ID = "app_id";
  static constexpr std::string_view BALANCER_APP_ID = "balancer_app_id";
  static constexpr std::string_view OFFERS_APP_ID = "offers_app_id";
  static constexpr std::string_view AD_AT_THE_START_KEY = "advertising_at_the_start";
  static constexpr std::string_view START_SCREEN_OPACITY_KEY = "start_screen_opacity";
  static constexpr std::string_view ENABLE_ZRLOGGER_CONSOLE_KEY = "enable_zrlogger_console";
  static constexpr std::string_view CUSTOM_CODE_DEBUG_KEY = "custom_code_debug";
  static constexpr std::string_view DEBUG_MODE_FOR_PLUGINS_KEY = "debug_mode_for_plugins";
  static constexpr std::string_view INTERSTITIAL_DELAY_KEY = "interstitial_delay";
  static constexpr std::string_view AUTO_INTERSTITIAL_SCENES_KEY = "auto_interstitial_scenes";
  static constexpr std::string_view EVENT_CONSOLE = "event-console";

  static inline PerRun<Values> values;
};

/// A copy of the project's settings as they stand, loaded or not.
struct ZRProjectInfo : ProjectSettings {
  ZRProjectInfo()
      : ProjectSettings(static_cast<const ProjectSettings&>(*ZRProjectInfoInside::values)) {}
};

}  // namespace yarl::ZRConfigsParser
