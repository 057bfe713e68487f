/*
 * Drives a curl HTTP client against loopback servers and checks what reaches the wire, what comes
 * back and how failures are told. Send starts a transfer and hands back a shared handle; Poll
 * moves it on until that handle holds a reply. A failed transfer still ends in a reply, with the
 * reason as its error text. The client is also tried behind LocalServices, which answers some
 * addresses itself, and in an app that quits with requests under way.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/system/http.h"
#include "platform/curl/curl_http_client.h"
#include "platform/desktop/local_services.h"
#include "support/app_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace yarl {
namespace {

using namespace std::chrono_literals;
using Delivery = LoopbackServer::Delivery;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

// Has no deadline of its own, so a transfer that never gets a reply hangs the test. The handle
// stays in a local until the reply is copied out, since dropping it abandons the request.
HttpReply Fetch(HttpClient& client, HttpRequest request) {
  const auto transfer = client.Send(std::move(request));
  while (!transfer->reply) client.Poll(50ms);
  return *transfer->reply;
}

LoopbackServer::Reply RedirectTo(std::string url) {
  return {.status = 302, .headers = {{"Location", std::move(url)}}};
}

class CurlTest : public testing::Test {
 public:
  TempFolder folder;
  LoopbackServer server;
  // Being declared last, the client is destroyed first, while the server still stands.
  CurlHttpClient client{{.maxReplyBytes = 1000}};
};

TEST_F(CurlTest, ARequestThatCannotBeStartedFailsInsteadOfHanging) {
  server.AnswerWith({.body = "fine"});
  std::shared_ptr<const HttpTransfer> inner;
  // The library takes no new request from inside one of its callbacks.
  const auto sendAnother = [&](std::string_view) { inner = client.Send({.url = server.Url()}); };
  EXPECT_THAT(Fetch(client, {.url = server.Url(), .onChunk = sendAnother}).error, IsEmpty());
  // Polling stops once the outer request ends, so the inner one must have its failure by then.
  ASSERT_TRUE(inner && inner->reply);
  EXPECT_THAT(inner->reply->error, Not(IsEmpty()));
}

TEST_F(CurlTest, SendsEachMethodWithItsBodyAndNoUnaskedHeader) {
  server.AnswerWith({.body = "fine"});
  // Long enough for curl to want to ask leave first.
  const std::string body = std::string(2'000'000, 'x') + '\0' + "end";
  EXPECT_EQ(Fetch(client, {"GET", server.Url("a?b=%20")}).body, "fine");
  Fetch(client, {"PUT", server.Url(), body});
  Fetch(client, {"POST", server.Url(), "{}", {{"content-type", "application/json"}}});
  Fetch(client, {"DELETE", server.Url()});

  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 4);
  EXPECT_EQ(seen[0].method + seen[1].method + seen[2].method + seen[3].method, "GETPUTPOSTDELETE");
  EXPECT_EQ(seen[0].target, "/a?b=%20");
  // ElementsAre takes no extras, so the User-Agent or Accept that curl adds by default would fail
  // here.
  EXPECT_THAT(seen[0].headers, ElementsAre(Key("Host")));
  EXPECT_TRUE(seen[1].body == body);
  EXPECT_THAT(seen[1].headers, ElementsAre(Key("Content-Length"), Key("Host")));
  EXPECT_THAT(seen[2].headers, ElementsAre(Key("Content-Length"), Key("Host"),
                                           Pair("content-type", "application/json")));
}

TEST_F(CurlTest, AnErrorStatusKeepsItsBodyAwayFromOnChunk) {
  server.AnswerWith({401, "denied"});
  const HttpReply reply = Fetch(client, {.url = server.Url(), .onChunk = [](auto) { FAIL(); }});
  EXPECT_EQ(reply.status, 401);
  EXPECT_EQ(reply.body, "denied");
  EXPECT_EQ(reply.error, "HTTP status 401");
}

TEST_F(CurlTest, BrokenRepliesFailWithoutABody) {
  // In turn: a connection closed too early, one byte over the cap of 1000, a redirect out of http,
  // and a redirect to the same server that would go round without end if followed without limit.
  const std::vector<LoopbackServer::Reply> replies{
      {.body = "half of this", .delivery = Delivery::cutOff},
      {.body = std::string(1001, 'x')},
      RedirectTo("file:///etc/passwd"),
      RedirectTo(server.Url("again")),
  };
  for (const auto& broken : replies) {
    server.AnswerWith(broken);
    const HttpReply reply = Fetch(client, {.url = server.Url()});
    EXPECT_THAT(reply.error, Not(IsEmpty()));
    EXPECT_THAT(reply.body, IsEmpty()) << reply.error;
    EXPECT_FALSE(reply.timedOut) << reply.error;
  }
}

TEST_F(CurlTest, ABodyNobodyReadsIsDroppedHoweverLongItIs) {
  // The body is a hundred times the cap. With keepsBody off its length must not become an error,
  // while a 404 must still be one.
  for (const int status : {200, 404}) {
    server.AnswerWith({status, std::string(100'000, 'x')});
    const HttpReply reply =
        Fetch(client, {.method = "DELETE", .url = server.Url(), .keepsBody = false});
    EXPECT_EQ(reply.status, status);
    EXPECT_EQ(reply.error, status == 200 ? "" : "HTTP status 404");
    EXPECT_THAT(reply.body, IsEmpty());
  }
  // Here the body comes from a handler and not through curl, so the wrapper has to drop it too.
  LocalServices services(std::make_unique<CurlHttpClient>());
  services.Serve(server.Url("local/"), [](const HttpRequest&) { return HttpReply{200, "local"}; });
  EXPECT_THAT(
      Fetch(services, {.method = "DELETE", .url = server.Url("local/a"), .keepsBody = false}).body,
      IsEmpty());
}

TEST_F(CurlTest, RefusesOtherProtocolsAndSmuggledHeaders) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1", ""}) {
    EXPECT_EQ(Fetch(client, {.url = url}).error, "Not an http or https address") << url;
  }
  // Sent as it stands, this value would end its line and put a second header, C: d, on the wire.
  EXPECT_THAT(Fetch(client, {.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}).error,
              HasSubstr("line break"));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(CurlTest, GivesUpOnASilentServerAtTheTimeLimit) {
  server.AnswerWith({.delivery = Delivery::never});
  const HttpReply reply = Fetch(client, {.url = server.Url(), .timeLimit = 100ms});
  EXPECT_TRUE(reply.timedOut);
  EXPECT_THAT(reply.error, Not(IsEmpty()));
}

TEST_F(CurlTest, StreamsPastTheCapReportsProgressAndCanBeAbandoned) {
  server.AnswerWith({.body = std::string(200'000, 'x'), .delivery = Delivery::stalled});
  std::size_t received = 0;
  auto transfer =
      client.Send({.url = server.Url(), .onChunk = [&](auto chunk) { received += chunk.size(); }});
  while (received < 100'000 && !transfer->reply) client.Poll(50ms);
  // The server stalls after 100,000 of 200,000 bytes. That is far past the cap, which does not
  // bind a body streamed to onChunk.
  EXPECT_FLOAT_EQ(transfer->progress, 0.5f);
  EXPECT_TRUE(client.IsBusy());
  // With the last handle gone the client must be idle at once, without another Poll.
  transfer.reset();
  EXPECT_FALSE(client.IsBusy());

  server.AnswerWith({.body = "more"});
  // The exception must not escape from Poll; its text becomes the reply's error.
  const auto refuse = [](auto) { throw std::runtime_error("disk full"); };
  EXPECT_EQ(Fetch(client, {.url = server.Url(), .onChunk = refuse}).error, "disk full");
}

TEST_F(CurlTest, TrustsOnlyAVouchedForCertificateOfTheRightHost) {
  const auto right = LoopbackServer::Certify(folder.path() / "right", "IP:127.0.0.1");
  const auto misnamed =
      LoopbackServer::Certify(folder.path() / "misnamed", "DNS:elsewhere.example");
  LoopbackServer secure(right);
  const LoopbackServer impostor(misnamed);
  // Each failure below has one cause: the plain client does not know a certificate whose name is
  // right, and misled knows one whose name is wrong.
  CurlHttpClient trusting({.certificateFile = right.certificate});
  CurlHttpClient misled({.certificateFile = misnamed.certificate});

  EXPECT_THAT(Fetch(client, {.url = secure.Url()}).error, HasSubstr("certificate"));
  EXPECT_THAT(Fetch(misled, {.url = impostor.Url()}).error, HasSubstr("certificate"));
  EXPECT_THAT(secure.Requests(), IsEmpty());
  EXPECT_THAT(impostor.Requests(), IsEmpty());
  EXPECT_EQ(Fetch(trusting, {.url = secure.Url()}).status, 200);

  // A redirect from https down to plain http must fail before the second server sees a request.
  secure.AnswerWith(RedirectTo(server.Url()));
  EXPECT_THAT(Fetch(trusting, {.url = secure.Url()}).error, Not(IsEmpty()));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(CurlTest, LocalServicesTakeTheirOwnAddressesOnly) {
  LocalServices services(std::make_unique<CurlHttpClient>());
  services.Serve(server.Url("local/"), [](const HttpRequest& request) {
    return HttpReply{request.method == "GET" ? 200 : 405, "local"};
  });
  // Nothing polls before value(), which throws on an empty reply, so a local answer must be there
  // when Send returns.
  EXPECT_EQ(services.Send({.url = server.Url("local/a")})->reply.value().body, "local");
  EXPECT_EQ(Fetch(services, {"PUT", server.Url("local/a")}).error, "HTTP status 405");
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(Fetch(services, {.url = server.Url("remote")}).status, 200);
  EXPECT_EQ(server.Requests().size(), 1);
}

class QuitTest : public AppTest {
 public:
  void FillPorts(Ports& ports) override { ports.http = std::make_unique<CurlHttpClient>(); }

  std::chrono::steady_clock::duration TimeToQuit() {
    const auto start = std::chrono::steady_clock::now();
    Quit();
    return std::chrono::steady_clock::now() - start;
  }
};

TEST_F(QuitTest, RequestsInFlightGetTwoSecondsToEnd) {
  const LoopbackServer slow([](const LoopbackServer::Request&) {
    std::this_thread::sleep_for(300ms);
    return LoopbackServer::Reply{.body = "late"};
  });
  LoopbackServer silent;
  silent.AnswerWith({.delivery = Delivery::never});
  Launch();
  // Both handles outlive the app's quitting, so their replies can be read afterwards. One answer
  // comes after 300 ms, within the grace; the other never comes, so quitting takes the full two
  // seconds.
  const auto late = Http::Send({"PUT", slow.Url(), "last"});
  const auto unanswered = Http::Send({.url = silent.Url()});
  const auto waited = TimeToQuit();
  ASSERT_TRUE(late->reply);
  EXPECT_EQ(late->reply->body, "late");
  EXPECT_FALSE(unanswered->reply);
  EXPECT_GE(waited, 2s);
  EXPECT_LT(waited, 5s);  // Far short of the request's own time limit.

  // With nothing in flight, none of the grace may be spent.
  Launch();
  EXPECT_LT(TimeToQuit(), 1s);
}

}  // namespace
}  // namespace yarl
