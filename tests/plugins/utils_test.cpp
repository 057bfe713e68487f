#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "platform/curl/curl_http_client.h"
#include "plugins/utils/zr_files.h"
#include "plugins/utils/zr_json.h"
#include "plugins/utils/zr_network.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace yarl::ZRUtils {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(ZRJSON, DecodesTheFirstValueOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"b": [1, 2.5, true], "a": {"t": "ж"}})", R"({"b":[1, 2.5, true], "a":{"t":"ж"}})"},
      {R"({"a": 1} and more)", R"({"a":1})"},
      {"12 13", "12"},
      {R"({"a": {"b": 1}, )", "null"},
      {"", "null"},
      {std::string(100'000, '['), "null"},
  };
  for (const auto& [text, encoded] : cases) {
    EXPECT_EQ(ZRJSON::JsonEncode(ZRJSON::JsonDecode(text)), encoded);
  }
  EXPECT_TRUE(ZRJSON::JsonDecode("[7]").front().is_number_float());
  std::string wide = "[";
  for (int i = 0; i < 2'000'000; ++i) wide += "{},";
  wide.back() = ']';
  EXPECT_EQ(ZRJSON::JsonDecode(wide + " and more").size(), 2'000'000U);
}

TEST(ZRJSON, FormatsAroundQuotedTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {"{}", "{}"},
      {"[1, 2]", "[\n    1,\n     2\n]"},
      {R"({"a":1,"b":[]})", "{\n    \"a\": 1,\n     \"b\": []\n}"},
      {R"(["x,y:{,  z"])", "[\n    \"x,y:{,  z\"\n]"},
      {R"("a\",b")", R"("a\",b")"},
      {R"("a\\",1)", "\"a\\\\\",\n 1"},
      {"]}[", "\n]\n}["},
  };
  for (const auto& [text, formatted] : cases) EXPECT_EQ(ZRJSON::FormatJson(text), formatted);
}

class UtilsTest : public AppTest {
 public:
  UtilsTest() { Launch(); }

  std::string Download() const { return ZRNetwork::FileGetRequest(server.Url(), "", file); }
  auto FileCount() const { return std::distance(fs::directory_iterator(data.path()), {}); }

  LoopbackServer server;
  const fs::path file = data.path() / "download";

 private:
  void FillPorts(Ports& ports) override { ports.http = std::make_unique<CurlHttpClient>(); }
};

TEST_F(UtilsTest, GetGivesTheBodyOrAnnouncesTheFailure) {
  int failures = 0;
  const Subscription counting = ZRNetwork::ErrorWebDownload->Subscribe([&] { ++failures; });
  server.AnswerWith({.body = "привет"});
  EXPECT_EQ(ZRNetwork::GetRequest(server.Url("news"), "?a=1&b=2"), "привет");
  auto request = server.Requests().at(0);
  EXPECT_EQ(request.target, "/news?a=1&b=2");
  EXPECT_EQ(request.headers["User-Agent"], "User-Agent=Mozilla/5.0 Firefox/1.0.7");
  EXPECT_EQ(failures, 0);

  server.AnswerWith({.status = 404, .body = "gone"});
  EXPECT_EQ(ZRNetwork::GetRequest(server.Url(), ""), "");
  EXPECT_EQ(failures, 1);
}

TEST_F(UtilsTest, OnlyAWholeDownloadReachesTheFile) {
  const std::string body(600'000, 'x');
  server.AnswerWith({.body = body});
  ZRNetwork::StopDownload();
  EXPECT_EQ(Download(), "");
  EXPECT_EQ(FileCount(), 0);
  EXPECT_EQ(Download(), "Downloaded file : " + file.string());

  server.AnswerWith({.body = "newer but cut off", .delivery = LoopbackServer::Delivery::cutOff});
  EXPECT_THROW(Download(), std::runtime_error);
  server.AnswerWith({.status = 500, .body = "sorry"});
  EXPECT_THROW(Download(), std::runtime_error);
  EXPECT_TRUE(ReadFile(file) == body);
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(UtilsTest, PostsAFormAtOnceOrAcrossFrames) {
  server.AnswerWith([](const auto& request) {
    return LoopbackServer::Reply{.body = request.method + ' ' + request.body};
  });
  EXPECT_EQ(ZRNetwork::PostRequest(server.Url(), {{"z", "a&b=c"}, {"a", ""}}),
            "POST z=a%26b%3Dc&a=");

  const RoutineHandle post =
      AddObject().Add<ZRNetwork>().Start(ZRNetwork::PostRequestRoutine(server.Url(), {{"n", "1"}}));
  EXPECT_EQ(*ZRNetwork::postRequestResult, "POST z=a%26b%3Dc&a=");
  while (post.IsRunning()) Step();
  EXPECT_EQ(*ZRNetwork::postRequestResult, "POST n=1");
}

TEST_F(UtilsTest, CreatesAndDeletesTextFiles) {
  const std::string folder = data.path() / "new/folder";
  const std::string path = folder + "/note.txt";
  ZRFiles::Create(folder, "note.txt", "a longer text");
  ZRFiles::Create(folder, "note.txt", "ярл");
  EXPECT_EQ(ReadFile(path), "ярл");

  ZRFiles::Delete(path);
  ZRFiles::Delete(path);
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("ZRFiles: " + path + " not found!"));
}

}  // namespace
}  // namespace yarl::ZRUtils
