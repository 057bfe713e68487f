#include <sys/stat.h>

#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "platform/curl/curl_http_client.h"
#include "plugins/config/m_parse_json_config.h"
#include "plugins/config/zr_parse_json_config.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace yarl::ZRConfigsParser {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Lines = std::vector<std::string>;

constexpr auto kBuilds = "zr_builds.txt";
constexpr auto kProject = "zr_project.txt";

class ConfigTest : public AppTest {
 public:
  ConfigTest() {
    Launch();
    shipped = {{kBuilds, *Resources::File(kBuilds, kShippedBytes)},
               {kProject, *Resources::File(kProject, kShippedBytes)}};
  }

  /// Gives a shipped file another value at one place, or none if `value` is empty.
  void Change(const std::string& file, const std::string& place, const std::string& value) {
    for (const auto& [name, text] : shipped) data.Write(name, text);
    if (place.empty()) return data.Write(file, value);
    const Json step{{"op", value.empty() ? "remove" : "replace"},
                    {"path", place},
                    {"value", TryParseJson(value).value_or(nullptr)}};
    data.Write(file, WriteJson(ParseJson(shipped[file]).patch(Json::array({step}))));
  }

  template <class Parser>
  Lines ErrorsOf() {
    Launch();
    AddObject().Add<Parser>();
    Step();
    return TakeLog(LogType::Error);
  }

  static int ExitStatus() { return Application::Current().exitStatus().value_or(0); }

  std::map<std::string, std::string> shipped;

 private:
  void FillPorts(Ports& ports) override { ports.http = std::make_unique<CurlHttpClient>(); }
};

struct Fault {
  std::string file;
  std::string place;
  std::string value;
  std::string message;
  /// Empty where the older parser does not mind.
  std::string olderMessage;
};

// clang-format off
const Fault kFaults[] = {
    {kBuilds, "", "{\"build_params\": [", "zr_builds.txt parsing failed!", "build_params field not found!"},
    {kBuilds, "/build_params", "", "zr_builds.txt: build_params field parsing failed!", "build_params field not found!"},
    {kBuilds, "/build_params", "[]", "File reading error! Message: zr_builds.txt: build_params must be an array of objects", "build_params field not found!"},
    {kBuilds, "/build_params/0/bundle", "", "zr_builds.txt: build_params: bundle field parsing failed!", "MBuildParams.bundle = Not found!"},
    {kBuilds, "/build_params/0/innerID", "\"\"", "zr_builds.txt: build_params: innerID field is empty!", "MBuildParams.innerID = Empty field!"},
    {kBuilds, "/build_params/0/platform", "7", "File reading error! Message: zr_builds.txt: build_params: platform must be a text", "MBuildParams.platform = Incorrect input type!"},
    {kBuilds, "/build_params/0/language", "\"EN\"", "zr_builds.txt: build_params: language field parsing failed!", "MBuildParams.language = Incorrect input type!"},
    {kBuilds, "/build_params/0/payment", "\"\"", "zr_builds.txt: build_params: payment field is empty!", "MBuildParams.payment = Empty field!"},
    {kBuilds, "/build_params/0/has_banner", "", "File reading error! Message: zr_builds.txt: build_params: has_banner must be a boolean", "MBuildParams.hasBanner = Not found!"},
    {kBuilds, "/build_params/0/build_type", "\"Release\"", "zr_builds.txt: build_params: build_type field has invalid value!", ""},
    {kProject, "", "[]", "zr_project.txt field parsing failed!", "project_info field not found!"},
    {kProject, "/project_info", "", "zr_project.txt: project_info field parsing failed!", "project_info field not found!"},
    {kProject, "/project_info/available_languages", "", "zr_project.txt: project_info: available_languages field parsing failed!", "MProjectInfo.availableLanguages = Not found!"},
    {kProject, "/project_info/banner_method", "\"flag\"", "zr_project.txt: project_info: banner_method field has invalid value!", ""},
    {kProject, "/project_info/banner_position", "", "zr_project.txt: project_info: banner_position field parsing failed!", "MProjectInfo.bannerPosition = Not found!"},
    {kProject, "/project_info/banner_position/x", "\"middle\"", "zr_project.txt: project_info: banner_position: x field has invalid value!", ""},
    {kProject, "/project_info/banner_position/y", "\"\"", "zr_project.txt: project_info: banner_position: y field is empty!", "MProjectInfo.bannerPosition.y = Empty field!"},
    {kProject, "/project_info/orientation", "", "zr_project.txt: project_info: orientation field parsing failed!", "MProjectInfo.orientation = Not found!"},
    {kProject, "/project_info/resolutions", "{}", "zr_project.txt: project_info: resolutions field parsing failed!", "MProjectInfo.resolutions = Incorrect input type!"},
};
// clang-format on

TEST_F(ConfigTest, AFaultyFileIsNamedAndEndsTheApplication) {
  for (const auto& [file, place, value, message, olderMessage] : kFaults) {
    SCOPED_TRACE(message);
    Change(file, place, value);
    EXPECT_THAT(ErrorsOf<ZRParseJsonConfig>(), ElementsAre("ZRConfigParser: " + message));
    EXPECT_NE(ExitStatus(), 0);
    EXPECT_FALSE(*ZRParseJsonConfig::isInit);
    EXPECT_EQ(ZRParseJsonConfig::GetZRBuildParams().has_value(), file == kProject);
    EXPECT_EQ(ZRParseJsonConfig::GetZRProjectInfo().has_value(), file == kBuilds);

    const bool minds = !olderMessage.empty();
    const std::string holder = file == kBuilds ? "MBuildParams" : "MProjectInfo";
    const Lines older{olderMessage, holder + " parsing was finished with error(s)!"};
    EXPECT_EQ(ErrorsOf<MParseJsonConfig>(), minds ? older : Lines{});
    EXPECT_EQ(ExitStatus() != 0, minds);
    EXPECT_EQ(MBuildParams::values->_loaded && MProjectInfo::values->_loaded, !minds);
  }
}

TEST_F(ConfigTest, OnlyTheOlderParserGoesOnAfterAFault) {
  Change(kProject, "/project_info", R"({"available_languages": [], "orientation": "",
      "banner_position": {"x": "left", "y": "top"}, "resolutions": []})");
  EXPECT_THAT(ErrorsOf<ZRParseJsonConfig>(), ElementsAre(testing::HasSubstr("banner_method")));
  EXPECT_THAT(ErrorsOf<MParseJsonConfig>(),
              ElementsAre("MProjectInfo.bannerMethod = Not found!",
                          "MProjectInfo.orientation = Empty field!",
                          "MProjectInfo parsing was finished with error(s)!"));
}

TEST_F(ConfigTest, FilesThatAreNotThereEndTheApplication) {
  settings.dataFolders = {data.path()};
  const auto unreadable = StartsWith("ZRConfigParser: File reading error! Message: cannot open");
  EXPECT_THAT(ErrorsOf<ZRParseJsonConfig>(), ElementsAre(unreadable, unreadable));
  EXPECT_NE(ExitStatus(), 0);
}

TEST_F(ConfigTest, FilesThatAreNotPlainOrTooLargeEndTheApplication) {
  for (const auto& [name, text] : shipped) data.Write(name, text);
  std::filesystem::remove(data.path() / kBuilds);
  ASSERT_EQ(mkfifo((data.path() / kBuilds).c_str(), 0600), 0);
  std::filesystem::resize_file(data.path() / kProject, std::uint64_t{3} << 30U);
  EXPECT_THAT(ErrorsOf<ZRParseJsonConfig>(),
              testing::UnorderedElementsAre(HasSubstr("zr_builds.txt is a pipe"),
                                            HasSubstr("zr_project.txt is larger than 1 MiB")));
  EXPECT_NE(ExitStatus(), 0);
}

TEST_F(ConfigTest, SwitchesOfTheWrongKindKeepTheirDefaults) {
  Json project = ParseJson(shipped[kProject]);
  project.update(ParseJson(R"({"interstitial_delay": "30", "app_id": 30.5, "offers_app_id": 12,
      "advertising_at_the_start": "false", "start_screen_opacity": "0.5",
      "enable_zrlogger_console": true, "custom_code_debug": "true",
      "debug_mode_for_plugins": ["Tallyra", 4], "auto_interstitial_scenes": []})"));
  project["project_info"]["quality_settings"] =
      ParseJson(R"([{"ram": "2048", "quality_level": 2}, {"ram": 2048.5}, "row"])");
  data.Write(kProject, "\xEF\xBB\xBF" + WriteJson(project));
  ASSERT_THAT(ErrorsOf<ZRParseJsonConfig>(), IsEmpty());

  const ZRProjectInfo info = ZRParseJsonConfig::GetZRProjectInfo().value();
  using Row = ZRProjectInfo::CustomQualitySetting;
  EXPECT_THAT(info.customQualitySettings, ElementsAre(Row{2048, 2, 0}, Row{}, Row{}));
  EXPECT_EQ(info.interstitialDelay, 30);
  EXPECT_EQ(ZRProjectInfoInside::values->app_id, 0);
  EXPECT_EQ(ZRProjectInfoInside::values->offers_app_id, 12);
  EXPECT_TRUE(info.advertisingAtTheStart);
  EXPECT_EQ(info.startScreenOpacity, 0.5f);
  EXPECT_FALSE(info.enableZRLoggerConsole);
  EXPECT_EQ(info.customCodeDebug, "");
  EXPECT_THAT(info.debugModeForPlugins, ElementsAre("Tallyra", "4"));
  EXPECT_THAT(info.autoInterstitialScenes, testing::Optional(IsEmpty()));
}

TEST_F(ConfigTest, FilesBehindAnAddressAreWaitedFor) {
  LoopbackServer server([this](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{.body = shipped[request.target.substr(sizeof "/assets")]};
  });
  settings.assetAddress = server.Url("assets");
  Launch();
  int calls = 0;
  ZRParseJsonConfig::isParseEnd([&] { ++calls; });
  ZRParseJsonConfig::CreateIfMissing();
  ZRParseJsonConfig::CreateIfMissing();
  Step();
  EXPECT_EQ(calls, 0);

  while (Ports::Current().http->IsBusy()) Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(server.Requests().size(), 2U);
  ZRParseJsonConfig::isParseEnd([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(ConfigTest, TheOlderParserCallsBackAndPrintsWhatItRead) {
  std::vector<bool> errorFlags;
  const auto note = [&](bool error) { errorFlags.push_back(error); };
  AddObject().Add<MParseJsonConfig>().printDebug = true;
  MParseJsonConfig::ParseConfigFile(TypeJson::ProjectInfo, note);
  EXPECT_THAT(errorFlags, IsEmpty());
  Step();
  MParseJsonConfig::ParseConfigFile(TypeJson::BuildParams, note);

  EXPECT_THAT(errorFlags, ElementsAre(false, false));
  EXPECT_FALSE(*MParseJsonConfig::parsingProjectInfo);
  EXPECT_THAT(TakeLog(LogType::Log),
              testing::IsSupersetOf({"zr_builds.txt parse:", "MBuildParams.language[1] = DE",
                                     "MBuildParams.hasBanner = False",
                                     "MProjectInfo was parsed successfully!"}));
}

}  // namespace
}  // namespace yarl::ZRConfigsParser
