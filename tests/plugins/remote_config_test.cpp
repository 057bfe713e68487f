#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "platform/curl/curl_http_client.h"
#include "platform/desktop/local_services.h"
#include "plugins/analytics/event_manager.h"
#include "plugins/config/zr_parse_json_config.h"
#include "plugins/remoteconfig/blx_configs_handler.h"
#include "plugins/remoteconfig/blx_static_data.h"
#include "plugins/remoteconfig/config_values.h"
#include "support/app_test.h"
#include "support/fake_native.h"
#include "support/loopback_server.h"

namespace yarl {
namespace {

using namespace BLXconfigsHandler;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped configuration that a failed request falls back on.
constexpr std::string_view kPackaged = R"({"packaged": {}})";

class RemoteConfigTest : public AppTest {
 public:
  RemoteConfigTest() {
    std::string domain = server.Url();
    domain.pop_back();
    data.Write("app_config.json", R"({"ovt": {"reserve_ovt_domain": "x", "main_ovt_domain": ")" +
                                      domain + R"(", "options": [
                 {"provider": "offers", "note": "é😀"}, {"provider": "prices"}]}})");
    data.Write("default_storage_config.json", std::string(kPackaged));
  }

  void Start() {
    Launch();
    AddObject().Add<ZRConfigsParser::ZRParseJsonConfig>();
    Step(2);
  }
  std::string AdoptOnLaunch(LoopbackServer::Reply reply) {
    server.AnswerWith(std::move(reply));
    Start();
    BLXConfigs();
    return Preferences::GetString("default_storage_configs");
  }

  LoopbackServer server;

 private:
  void FillPorts(Ports& ports) override {
    auto services = std::make_unique<LocalServices>(std::make_unique<CurlHttpClient>());
    // Stands in for the network at the address that a missing domain leaves.
    services->Serve("error", [](const HttpRequest&) { return HttpReply{200, "reached"}; });
    ports.http = std::move(services);
    FakeNative::Install(ports);
  }
};

TEST_F(RemoteConfigTest, SendsTheExactRequestWithALastingIdentifier) {
  Start();
  GetConfigs();
  const std::string uid = Preferences::GetString("uniqueID");
  EXPECT_THAT(uid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  Start();
  GetConfigs();
  ASSERT_EQ(server.Requests().size(), 2U);
  const auto request = server.Requests().back();
  EXPECT_EQ(request.method + " " + request.target, "POST /api/v1/get-config");
  EXPECT_EQ(request.body, R"({"mode": "live","uid": ")" + uid +
                              R"(", "configs":[{"provider":"offers","note":"???"},)"
                              R"({"provider":"prices"}]})");
  EXPECT_THAT(request.headers, ElementsAre(testing::Pair("Content%20Type", "application/json"),
                                           testing::Key("Content-Length"), testing::Key("Host")));
}

TEST_F(RemoteConfigTest, PrefersReplyThenCacheThenPackagedDefault) {
  const LoopbackServer::Reply failure{500, "oops"};
  const std::string reply = R"({"offers": {}})";
  EXPECT_EQ(AdoptOnLaunch(failure), kPackaged);
  EXPECT_EQ(default_storage_configs_load(), "error");
  EXPECT_EQ(balancer_config(), "error");
  EXPECT_EQ(AdoptOnLaunch({200, reply}), reply);
  EXPECT_EQ(default_storage_configs_load(), reply);
  EXPECT_EQ(balancer_config(), "");
  EXPECT_EQ(AdoptOnLaunch(failure), reply);
  EXPECT_EQ(postRequestResult(), "oops");
  BLXConfigs();
  EXPECT_EQ(server.Requests().size(), 3U);
  settings.version = "2.0";
  EXPECT_EQ(AdoptOnLaunch(failure), kPackaged);
}

TEST_F(RemoteConfigTest, GivesUpOnASilentOrTricklingServerAtItsTimeLimit) {
  Start();
  EXPECT_EQ(BLXStaticData::TimeLimit(), std::chrono::seconds(10));
  *BLXStaticData::url_timeOut = 0.5f;
  // Its bytes come more often than the limit, and all of them would take minutes.
  for (const auto delivery :
       {LoopbackServer::Delivery::never, LoopbackServer::Delivery::trickled}) {
    server.AnswerWith({.body = std::string(2000, ' '), .delivery = delivery});
    EXPECT_EQ(GetConfigs(), "error");
    EXPECT_THAT(TakeLog(LogType::Log), Contains("timeOut превышен"));
  }
}

TEST_F(RemoteConfigTest, FailsWithoutADomainAndWithoutAsking) {
  data.Write("app_config.json", "[1");
  Start();
  EXPECT_EQ(GetConfigs(), "error");
  EXPECT_THAT(TakeLog(LogType::Error),
              ElementsAre("reserve_ovt_domain не найден", "main_ovt_domain не найден"));
  data.Write("app_config.json",
             R"({"ovt": {"main_ovt_domain": "error", "reserve_ovt_domain": "x"}})");
  EXPECT_EQ(GetConfigs(), "error");
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(RemoteConfigTest, ReportsVersionsPairedByPosition) {
  AdoptOnLaunch({200, R"({"first": {"version": "7"}})"});
  AddObject().Add<Tallyra::EventManager>();
  Step(2);
  EXPECT_THAT(FakeNative::Current().TakeCalls(),
              testing::IsSupersetOf({"generateLogEvent(init balancer, {offers=7, prices=})",
                                     "generateSetCustomData({offers=7, prices=})"}));
}

TEST_F(RemoteConfigTest, AdoptsWhateverShapeTheDocumentAndTheOptionsHave) {
  const Json sound = ParseJson(ReadFile(data.path() / "app_config.json"));
  for (const Json& wrong : ParseJson(R"([null, true, 7, "x", [[], 1], {"offers": []}])")) {
    for (const char* place : {"/ovt/options", "/ovt/options/0", "/ovt/options/0/provider"}) {
      SCOPED_TRACE(place + WriteJson(wrong));
      Json appConfig = sound;
      appConfig[Json::json_pointer(place)] = wrong;
      data.Write("app_config.json", WriteJson(appConfig));
      EXPECT_EQ(AdoptOnLaunch({200, WriteJson(wrong)}),
                wrong.is_object() ? WriteJson(wrong) : kPackaged);
      EXPECT_EQ(GetParamToString("offers", "Cycles"), "null");
    }
  }
}

TEST_F(RemoteConfigTest, AReplyThatIsNoConfigurationFailsAndIsNotKept) {
  const std::string kept = R"({"offers": {"config": {"n": 4}}})";
  std::string tooMany = R"({"a": [)";
  for (std::size_t i = 0; i < ConfigValue::kRemoteLimits.entries; ++i) tooMany += "0,";
  tooMany.back() = ']';
  tooMany += '}';
  const std::string replies[] = {std::string(100'000, '\x01'),
                                 "[{}]",
                                 "\"x\"",
                                 "",
                                 R"({"offers": )" + std::string(100, '[') + "{}",
                                 tooMany};
  EXPECT_EQ(AdoptOnLaunch({200, kept}), kept);
  for (const std::string& reply : replies) {
    SCOPED_TRACE(reply.substr(0, 20));
    EXPECT_EQ(AdoptOnLaunch({200, reply}), kept);
    EXPECT_EQ(default_storage_configs_load(), "error");
    EXPECT_EQ(balancer_config(), "error");
    EXPECT_EQ(GetParamFloat("offers", "n"), 4);
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(testing::HasSubstr("not kept")));
  }
  settings.version = "2.0";
  EXPECT_EQ(AdoptOnLaunch({200, "[]"}), kPackaged);
  // Nor is a shipped file that is no configuration, which could grow the preferences past their
  // limit once escaped.
  data.Write("default_storage_config.json", std::string(100'000, '\x01'));
  settings.version = "3.0";
  EXPECT_EQ(AdoptOnLaunch({200, "[]"}), "");
  EXPECT_FALSE(Preferences::HasKey("default_storage_configs"));
}

TEST_F(RemoteConfigTest, AWideReplyIsKeptAndReadAgainWhileTheServerFails) {
  // Nearly as many values as a reply may hold, which would take seconds as a square.
  constexpr int kElements = 200'000;
  constexpr int kMembers = 50'000;
  std::string reply = R"({"offers": {"config": {"n": 4, "wide": [)";
  for (int i = 0; i < kElements; ++i) reply += "{},";
  reply.back() = ']';
  reply += "}}";
  for (int i = 0; i < kMembers; ++i) reply += fmt::format(R"(, "m{}": {{}})", i);
  reply += "}";
  EXPECT_EQ(AdoptOnLaunch({200, reply}).size(), reply.size());
  EXPECT_EQ(AdoptOnLaunch({500, "oops"}).size(), reply.size());
  EXPECT_EQ(GetParamFloat("offers", "n"), 4);
  EXPECT_THAT(GetParamJSONArray("offers", "wide"), testing::Optional(testing::SizeIs(kElements)));
}

TEST_F(RemoteConfigTest, ReadsParametersOfEveryType) {
  AdoptOnLaunch({200, R"({"p": {"config": {"n": -2.9, "s": "3.5", "f": "FALSE", "e": "", "z": 0,
                                           "o": {"a": 1}, "a": [1], "big": 1e300, "null": null}}})"});
  struct Case {
    const char* name;
    int number;
    bool flag;
    const char* text;
  };
  for (const auto& [name, number, flag, text] :
       {Case{"n", -2, true, "-2.9"}, Case{"s", 3, true, R"("3.5")"},
        Case{"f", 0, false, R"("FALSE")"}, Case{"e", 0, false, R"("")"}, Case{"z", 0, true, "0"},
        Case{"o", 0, false, R"({"a":1})"}, Case{"a", 0, false, "[1]"},
        Case{"big", 2147483647, true, "1e+300"}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(GetParamToInt("p", name), number);
    EXPECT_EQ(GetParamBool("p", name), flag);
    EXPECT_EQ(GetParamToString("p", name), text);
    EXPECT_EQ(GetParamObject("p", name).has_value(), name == std::string("o"));
    EXPECT_EQ(GetParamJSONArray("p", name).has_value(), name == std::string("a"));
  }
  EXPECT_EQ(GetParamFloat("p", "s"), 3.5f);
  EXPECT_EQ(GetParamToString("p", "absent"), "null");
  EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
  EXPECT_EQ(WriteJson(GetParamJSONArray("p", "null").value()), "[]");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Не Найден \"null\" параметр"));
}

}  // namespace
}  // namespace yarl
