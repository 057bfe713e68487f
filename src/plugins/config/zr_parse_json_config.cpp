/*
 * Loads and checks the two configuration files in two independent routines. Required members are
 * read through Section, which throws at the first fault; Load turns that into a log line and a
 * request to quit. Optional settings go through Override, which keeps the default instead of
 * failing. Values are written straight into the shared per-run holders, and each holder's loaded
 * flag is set last. When both flags are set, isInit becomes true and Init is raised for those who
 * waited through isParseEnd.
 */
#include "plugins/config/zr_parse_json_config.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/core/json.h"
#include "plugins/logging/zr_logger.h"
#include "plugins/utils/packaged_file.h"
#include "plugins/utils/single_instance.h"
#include "plugins/utils/zr_json.h"

namespace yarl::ZRConfigsParser {
namespace {

namespace ZRJSON = ZRUtils::ZRJSON;
using Build = ZRBuildParamsInside;
using Project = ZRProjectInfoInside;

// The lists of allowed values are matched exactly, including case: "release" passes, while
// "Release" fails the whole file.
constexpr std::string_view validValuesBuildType[] = {"release", "test", "screenshot"};
constexpr std::string_view validValuesBannerMethod[] = {"none", "file", "check", "mapp",
                                                        "xml",  "del",  "script"};
constexpr std::string_view validValuesBannerPositionX[] = {"left", "center", "right"};
constexpr std::string_view validValuesBannerPositionY[] = {"top", "center", "bottom"};
constexpr std::string_view validValuesOrientation[] = {"ll", "lr", "p", "pud", "ar"};

const auto zrLogger = ZRLogging::ZRLogger::GetInstance("ZRConfigParser: ");

/// A check with a message of its own. Any other failure is reported as a reading error.
struct FailedCheck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An object of a configuration file, whose members are all required.
class Section {
 public:
  // Keeps a reference to the object, so the decoded file must outlive the section. The path serves
  // only the messages.
  Section(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

  const Json& object() const { return object_; }

  // The path grows with each level. A bad x of the banner position is reported as "zr_project.txt:
  // project_info: banner_position: x field has invalid value!".
  Section Child(std::string_view key) const {
    if (!Member(object_, key).is_object()) Fail(key, "parsing failed!");
    return {Member(object_, key), PathOf(key)};
  }

  /// The first element of an array.
  Section FirstOf(std::string_view key) const {
    const Json& array = Array(key);
    // The test for emptiness comes first because front needs an element. Only the first element is
    // checked and used.
    if (array.empty() || !array.front().is_object()) Mistyped(key, "an array of objects");
    return {array.front(), PathOf(key)};
  }

  const Json& Array(std::string_view key) const {
    if (!Member(object_, key).is_array()) Fail(key, "parsing failed!");
    return Member(object_, key);
  }

  std::string Text(std::string_view key) const {
    const Json& value = Member(object_, key);
    // Missing, mistyped and empty are told apart in this order, so each gets its own message and
    // get is reached only for a real text.
    if (value.is_null()) Fail(key, "parsing failed!");
    if (!value.is_string()) Mistyped(key, "a text");
    // NOLINTNEXTLINE(readability-container-size-empty): a JSON text is never empty().
    if (value == "") Fail(key, "is empty!");
    return value.get<std::string>();
  }

  std::string OneOf(std::string_view key, std::span<const std::string_view> allowed) const {
    // Text runs first, so a missing or empty value is reported as such and not as an invalid one.
    std::string text = Text(key);
    if (!ZRParseJsonConfig::IsValid(text, allowed)) Fail(key, "has invalid value!");
    return text;
  }

  bool Flag(std::string_view key) const {
    // A missing flag is null and so counts as mistyped; there is no default.
    if (!Member(object_, key).is_boolean()) Mistyped(key, "a boolean");
    return Member(object_, key).get<bool>();
  }

 private:
  std::string PathOf(std::string_view key) const { return fmt::format("{}: {}", path_, key); }

  [[noreturn]] void Fail(std::string_view key, std::string_view fault) const {
    throw FailedCheck(fmt::format("{} field {}", PathOf(key), fault));
  }
  [[noreturn]] void Mistyped(std::string_view key, std::string_view kind) const {
    // Not a FailedCheck, so Load reports it under "File reading error!" and leaves the error flag
    // as it is.
    throw std::runtime_error(fmt::format("{} must be {}", PathOf(key), kind));
  }

  const Json& object_;
  std::string path_;
};

// Elements of other kinds are accepted in their text form, and an empty array gives an empty list.
std::vector<std::string> TextForms(const Json& array) {
  std::vector<std::string> texts;
  for (const Json& element : array) texts.push_back(ZRJSON::TextForm(element));
  return texts;
}

/// Leaves the setting as it is when the value is missing or of no use to it.
template <class T>
void Override(T& setting, const Json& value) {
  // This branch must come before the arithmetic one, because bool is an arithmetic type too and
  // would otherwise be read as a number.
  if constexpr (std::same_as<T, bool>) {
    if (value.is_boolean()) setting = value.get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    // With no usable number the current value is put back, so interstitialDelay stays 60 when its
    // key is missing.
    setting = ZRJSON::NumberFrom<T>(value).value_or(setting);
  } else if (value.is_array()) {
    // An array replaces the whole list; nothing is added to what was there.
    setting = TextForms(value);
  }
}

std::vector<Project::CustomQualitySetting> QualityRows(const Json& rows) {
  std::vector<Project::CustomQualitySetting> settings;
  if (!rows.is_array()) return settings;
  for (const Json& row : rows) {
    // The entry is added before its members are read, so each row gives one setting and numbers
    // that are missing stay 0. A row with only a ram of 2048 becomes 2048, 0, 0.
    auto& setting = settings.emplace_back();
    Override(setting.ram, Member(row, Project::RAM_KEY));
    Override(setting.qualityLevel, Member(row, Project::QUALITY_LEVEL_KEY));
    Override(setting.masterTextureLimit, Member(row, Project::MASTER_TEXTURE_LIMIT_KEY));
  }
  return settings;
}

// Takes the root of the file, since the switches stand beside project_info and not inside it. None
// of them can fail the parse.
void ReadSwitches(const Json& file, Project::Values& values) {
  Override(values.disableAutoInterstitial, Member(file, Project::DISABLE_AUTO_INTERSTITIAL_KEY));
  Override(values.crossAd, Member(file, Project::CROSS_AD_KEY));
  Override(values.app_id, Member(file, Project::APP_ID));
  Override(values.balancer_app_id, Member(file, Project::BALANCER_APP_ID));
  Override(values.offers_app_id, Member(file, Project::OFFERS_APP_ID));
  Override(values.advertisingAtTheStart, Member(file, Project::AD_AT_THE_START_KEY));
  Override(values.startScreenOpacity, Member(file, Project::START_SCREEN_OPACITY_KEY));
  Override(values.debugModeForPlugins, Member(file, Project::DEBUG_MODE_FOR_PLUGINS_KEY));
  Override(values.interstitialDelay, Member(file, Project::INTERSTITIAL_DELAY_KEY));
  // The setting is an optional list: an empty array gives a present but empty list, while a
  // missing key leaves it without a value.
  Override(values.autoInterstitialScenes, Member(file, Project::AUTO_INTERSTITIAL_SCENES_KEY));
  Override(values.eventConsole, Member(file, Project::EVENT_CONSOLE));
  // Only a text counts here, so a JSON true leaves the setting unset.
  if (const Json& text = Member(file, Project::ENABLE_ZRLOGGER_CONSOLE_KEY); text.is_string()) {
    values.enableZRLoggerConsole = ZRJSON::TextForm(text);
  }
  if (const Json& flag = Member(file, Project::CUSTOM_CODE_DEBUG_KEY); flag.is_boolean()) {
    values.customCodeDebug = ZRJSON::TextForm(flag);
  }
}

/// A file past the limits of its kind counts as unreadable.
Json Decode(std::string_view fileName, std::string_view text) {
  try {
    return ZRJSON::JsonDecode(text, kConfigLimits);
  } catch (const PastLimit& failure) {
    // Rethrown as a FailedCheck so that Load sets the error flag and logs this message unchanged.
    throw FailedCheck(fmt::format("{} is refused: {}", fileName, failure.what()));
  }
}

void parseBuildParams(const std::string& text) {
  const Json file = Decode(Build::ZR_BUILDS_FILE_NAME, text);
  if (!file.is_object()) throw FailedCheck("zr_builds.txt parsing failed!");
  // The sections made on the way are temporaries, but the one kept refers into the file above,
  // which lives until the function returns.
  const Section params =
      Section(file, std::string(Build::ZR_BUILDS_FILE_NAME)).FirstOf(Build::BUILD_PARAMS_KEY);
  ZRBuildParams& values = *Build::values;
  values.bundle = params.Text(Build::BUNDLE_KEY);
  values.innerID = params.Text(Build::INNER_ID_KEY);
  values.platform = params.Text(Build::PLATFORM_KEY);
  values.language = TextForms(params.Array(Build::LANGUAGE_KEY));
  values.payment = params.Text(Build::PAYMENT_KEY);
  values.hasBanner = params.Flag(Build::HAS_BANNER_KEY);
  values.build_type = params.OneOf(Build::BUILD_TYPE_KEY, validValuesBuildType);
  // Must stay last: a throw from any read above skips it, so a partly filled holder is never taken
  // for a loaded one.
  values._loaded = true;
}

void parseProjectInfo(const std::string& text) {
  const Json file = Decode(Project::ZR_PROJECT_FILE_NAME, text);
  if (!file.is_object()) throw FailedCheck("zr_project.txt field parsing failed!");
  const Section info =
      Section(file, std::string(Project::ZR_PROJECT_FILE_NAME)).Child(Project::PROJECT_INFO_KEY);
  Project::Values& values = *Project::values;
  values.availableLanguages = TextForms(info.Array(Project::AVAILABLE_LANGUAGES_KEY));
  values.customQualitySettings = QualityRows(Member(info.object(), Project::QUALITY_SETTINGS_KEY));
  values.bannerMethod = info.OneOf(Project::BANNER_METHOD_KEY, validValuesBannerMethod);
  const Section position = info.Child(Project::BANNER_POSITION_KEY);
  values.bannerPosition = {position.OneOf("x", validValuesBannerPositionX),
                           position.OneOf("y", validValuesBannerPositionY)};
  values.orientation = info.OneOf(Project::ORIENTATION_KEY, validValuesOrientation);
  values.resolutions = TextForms(info.Array(Project::RESOLUTION_KEY));
  // Reached only after every required member has passed, so a faulty file leaves the switches
  // untouched.
  ReadSwitches(file, values);
  values._loaded = true;
}

// Does not throw, so the caller runs on after the request to quit.
void Abort(std::string_view message) {
  zrLogger.LogError(message);
  Application::Quit(EXIT_FAILURE);
}

void EndInit() {
  // Called after each file, so the first to finish stops here and the second goes on, whichever it
  // is.
  if (!Build::values->_loaded || !Project::values->_loaded) return;
  *ZRParseJsonConfig::isInit = true;
  // isInit is already true at this point, so a callback that calls isParseEnd again is run at once
  // and not subscribed too late.
  ZRParseJsonConfig::Init->Raise();
}

// The routine outlives the call that starts it and keeps only a view and a reference, so the file
// name and the flag must last until it ends.
Routine Load(std::string_view fileName, void (*parse)(const std::string&), bool& errorFlag) {
  try {
    co_await PackagedFile::ReadThen(std::string(fileName), kConfigLimits.bytes, parse);
  } catch (const FailedCheck& failure) {
    errorFlag = true;
    Abort(failure.what());
  } catch (const std::exception& failure) {
    // The handler above must come first, because a FailedCheck is a std::exception as well and
    // would be caught here.
    Abort(fmt::format("File reading error! Message: {}", failure.what()));
  }
  // Also runs after a failure, but then this file's loaded flag is unset and EndInit returns
  // without raising Init.
  EndInit();
}

}  // namespace

void ZRParseJsonConfig::OnStart() {
  // Without the claim nothing is loaded, so a second component does not read the files again.
  if (!ClaimInstance(*instance, *this)) return;
  Start(Load(Build::ZR_BUILDS_FILE_NAME, parseBuildParams, *buildParamsError));
  Start(Load(Project::ZR_PROJECT_FILE_NAME, parseProjectInfo, *projectInfoError));
}

void ZRParseJsonConfig::CreateIfMissing() {
  if (!*instance) Scenes::Root().AddChild("ZRConfigsParser").Add<ZRParseJsonConfig>();
}

// The callback runs inside this call if both files are loaded, and otherwise when Init is raised.
// If either file fails, it is not called.
void ZRParseJsonConfig::isParseEnd(std::function<void()> callback) {
  if (*isInit) return callback();
  Init->Subscribe(std::move(callback)).Detach();
}

std::optional<ZRBuildParams> ZRParseJsonConfig::GetZRBuildParams() {
  // Gives a copy, and looks only at its own file, so it can hold a value before Init is raised.
  return Build::values->_loaded ? std::optional(*Build::values) : std::nullopt;
}

std::optional<ZRProjectInfo> ZRParseJsonConfig::GetZRProjectInfo() {
  // ZRProjectInfo copies the shared settings when it is built. The three app IDs belong to Values
  // alone and are not part of the copy.
  return Project::values->_loaded ? std::optional(ZRProjectInfo()) : std::nullopt;
}

bool ZRParseJsonConfig::IsValid(std::string_view value, std::span<const std::string_view> list) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace yarl::ZRConfigsParser
