/*
 * Reads the project file and the build file and hands their required values to those waiting for
 * them. ParseConfigFile subscribes a callback and adds the component, whose OnStart begins both
 * reads. The text of each file goes through a FieldReader, which logs a fault and carries on, so
 * one pass can report several. The results sit in per-run holders, whose loaded flags are set only
 * for a file without faults.
 */
#include "plugins/config/m_parse_json_config.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/core/json.h"
#include "plugins/config/build_config.h"
#include "plugins/utils/packaged_file.h"
#include "plugins/utils/zr_json.h"

namespace yarl {
namespace {

namespace ZRJSON = ZRUtils::ZRJSON;
using Build = ZRConfigsParser::ZRBuildParamsInside;
using Project = ZRConfigsParser::ZRProjectInfoInside;

/// Takes values for the fields of one holder. A faulty one is reported and comes back empty.
class FieldReader {
 public:
  // Keeps views of both names and a reference to the flag, so all three must outlive the reader.
  // The flag is not cleared here, so one that is already set makes Finish report failure.
  FieldReader(std::string_view file, std::string_view holder, bool& errorFlag, bool printDebug)
      : file_(file), holder_(holder), errorFlag_(errorFlag), printDebug_(printDebug) {
    Print(fmt::format("{} parse:", file));
  }

  /// Null for a file past the limits of its kind, which fails.
  Json Decode(std::string_view text) {
    // Only PastLimit is handled here; any other exception goes on to the caller.
    try {
      return ZRJSON::JsonDecode(text, ZRConfigsParser::kConfigLimits);
    } catch (const PastLimit& failure) {
      Fail(fmt::format("{} is refused: {}", file_, failure.what()));
      return {};
    }
  }

  // Throws nothing, so after the request to quit the callers go on with an empty value and later
  // faults are still reported.
  void Fail(std::string_view line) {
    Log::Error(line);
    errorFlag_ = true;
    Application::Quit(EXIT_FAILURE);
  }

  // A null value counts as missing. For a bundle given as the number 5, the logged line is
  // "MBuildParams.bundle = Incorrect input type!".
  bool Expect(std::string_view field, const Json& value, Json::value_t type) {
    if (value.type() == type) return true;
    Fail(Line(field, value.is_null() ? "Not found!" : "Incorrect input type!"));
    return false;
  }

  // Every fault gives an empty text, and a sound value is never empty, so the result alone shows
  // whether the field was good.
  std::string Text(std::string_view field, const Json& value) {
    if (!Expect(field, value, Json::value_t::string)) return {};
    // NOLINTNEXTLINE(readability-container-size-empty): a JSON text is never empty().
    if (value != "") return Noted(field, value);
    Fail(Line(field, "Empty field!"));
    return {};
  }

  // The elements are not checked for type or emptiness, so a number is taken in its text form. An
  // empty array gives an empty list and is no fault.
  std::vector<std::string> Texts(std::string_view field, const Json& value) {
    std::vector<std::string> texts;
    if (!Expect(field, value, Json::value_t::array)) return texts;
    for (const Json& element : value) {
      // The size before the push is the index of the element, so the names run language[0],
      // language[1] and so on.
      texts.push_back(Noted(fmt::format("{}[{}]", field, texts.size()), element));
    }
    return texts;
  }

  bool Flag(std::string_view field, const Json& value) {
    // A false result also stands for a missing or mistyped value, and only the error flag tells
    // these apart. The comparison relies on TextForm writing booleans as BoolText does.
    return Expect(field, value, Json::value_t::boolean) && Noted(field, value) == BoolText(true);
  }

  /// Writes the closing line, and answers whether the file was sound.
  bool Finish() const {
    if (errorFlag_) {
      Log::Error(fmt::format("{} parsing was finished with error(s)!", holder_));
    } else {
      Print(fmt::format("{} was parsed successfully!", holder_));
    }
    return !errorFlag_;
  }

 private:
  std::string Line(std::string_view field, std::string_view remark) const {
    return fmt::format("{}.{} = {}", holder_, field, remark);
  }

  // Logs the value as a side effect of converting it, so a field read through here shows up in the
  // debug output.
  std::string Noted(std::string_view field, const Json& value) const {
    std::string text = ZRJSON::TextForm(value);
    Print(Line(field, text));
    return text;
  }

  void Print(std::string_view line) const {
    if (printDebug_) Log::Info(line);
  }

  std::string_view file_;
  std::string_view holder_;
  bool& errorFlag_;
  bool printDebug_;
};

// Fills the shared holder field by field, so after a fault it may be partly filled while its
// loaded flag stays unset.
void ReadProjectInfo(FieldReader& read, const Json& info) {
  if (info.is_null()) return read.Fail("project_info field not found!");
  MProjectInfo& values = *MProjectInfo::values;
  values.availableLanguages =
      read.Texts("availableLanguages", Member(info, Project::AVAILABLE_LANGUAGES_KEY));
  values.bannerMethod = read.Text("bannerMethod", Member(info, Project::BANNER_METHOD_KEY));
  const Json& position = Member(info, Project::BANNER_POSITION_KEY);
  // The coordinates are read only from an object, so a missing position is reported once and not
  // three times.
  if (read.Expect("bannerPosition", position, Json::value_t::object)) {
    values.bannerPosition.x = read.Text("bannerPosition.x", Member(position, "x"));
    values.bannerPosition.y = read.Text("bannerPosition.y", Member(position, "y"));
  }
  values.orientation = read.Text("orientation", Member(info, Project::ORIENTATION_KEY));
  values.resolutions = read.Texts("resolutions", Member(info, Project::RESOLUTION_KEY));
}

void ReadBuildParams(FieldReader& read, const Json& builds) {
  // An empty array must be refused before front is called, which needs at least one element.
  // Elements after the first are ignored.
  if (!builds.is_array() || builds.empty()) return read.Fail("build_params field not found!");
  const Json& params = builds.front();
  MBuildParams& values = *MBuildParams::values;
  values.language = read.Texts("language", Member(params, Build::LANGUAGE_KEY));
  values.bundle = read.Text("bundle", Member(params, Build::BUNDLE_KEY));
  values.innerID = read.Text("innerID", Member(params, Build::INNER_ID_KEY));
  values.platform = read.Text("platform", Member(params, Build::PLATFORM_KEY));
  values.payment = read.Text("payment", Member(params, Build::PAYMENT_KEY));
  values.hasBanner = read.Flag("hasBanner", Member(params, Build::HAS_BANNER_KEY));
}

void Announce(const Event<bool>& parsed, bool& parsing) {
  if (!parsed.HasSubscribers()) return;
  parsed.Raise(false);
  parsing = false;
}

}  // namespace

PerRun<MProjectInfo> MProjectInfo::values;
PerRun<MBuildParams> MBuildParams::values;

// For a loaded file the callback runs inside this call. Otherwise it is subscribed before the
// component is added, so it cannot miss the event. If a parser already exists, the added component
// leaves OnStart at once. Both files are read, whichever type is asked for.
void MParseJsonConfig::ParseConfigFile(TypeJson type, ParserDelegate callback) {
  const bool project = type == TypeJson::ProjectInfo;
  if (project ? MProjectInfo::values->_loaded : MBuildParams::values->_loaded) {
    return callback(false);
  }
  (project ? onProjectInfoParsed : onBuildParamsParsed)->Subscribe(std::move(callback)).Detach();
  Scenes::Root().AddChild("").Add<MParseJsonConfig>();
}

void MParseJsonConfig::OnStart() {
  if (*instance) return;
  *instance = *this;
  // The reads below hold a plain pointer to this component, so it has to survive a scene change
  // while they are pending.
  object().KeepAcrossScenes();
  *parsingProjectInfo = true;
  // Neither read waits for the other, so nothing may rely on which file is parsed first.
  Start(PackagedFile::ReadThen(std::string(Project::ZR_PROJECT_FILE_NAME),
                               ZRConfigsParser::kConfigLimits.bytes,
                               std::bind_front(&MParseJsonConfig::ParseProjectInfo, this)));
  *parsingBuildParams = true;
  Start(PackagedFile::ReadThen(std::string(Build::ZR_BUILDS_FILE_NAME),
                               ZRConfigsParser::kConfigLimits.bytes,
                               std::bind_front(&MParseJsonConfig::ParseBuildParams, this)));
}

void MParseJsonConfig::ParseProjectInfo(const std::string& text) {
  FieldReader read(Project::ZR_PROJECT_FILE_NAME, "MProjectInfo", *projectInfoError, printDebug);
  // The decoded tree is a temporary that lasts to the end of this statement, so ReadProjectInfo
  // must copy what it keeps.
  ReadProjectInfo(read, Member(read.Decode(text), Project::PROJECT_INFO_KEY));
  if (!read.Finish()) return;
  Announce(ProjectInfoParsed, *parsingProjectInfo);
  Announce(*onProjectInfoParsed, *parsingProjectInfo);
  MProjectInfo::values->_loaded = true;
}

void MParseJsonConfig::ParseBuildParams(const std::string& text) {
  FieldReader read(Build::ZR_BUILDS_FILE_NAME, "MBuildParams", *buildParamsError, printDebug);
  ReadBuildParams(read, Member(read.Decode(text), Build::BUILD_PARAMS_KEY));
  if (!read.Finish()) return;
  // Set before the events are raised, so a subscriber that asks ParseConfigFile for the build
  // parameters again is answered at once.
  MBuildParams::values->_loaded = true;
  Announce(BuildParamsParsed, *parsingBuildParams);
  Announce(*onBuildParamsParsed, *parsingBuildParams);
}

}  // namespace yarl
