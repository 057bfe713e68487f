/*
 * Tests the rating window, the name editor and the reading of leaderboard records. The first group
 * hands text straight to the record reader. The others launch a campaign whose requests go through
 * the curl client to a small server on this machine, then compare the rows on screen, the log and
 * the requests that the server received. A test sets the server's answer first, launches, opens
 * the window and steps the game until the traffic has died down. The last two use the local board
 * instead, which keeps its records in a file of the profile.
 */
#include <thread>

#include <fmt/core.h>

#include "campaign_fixture.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "platform/curl/curl_http_client.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/desktop/local_services.h"
#include "screens/windows/rating/name_editor.h"
#include "screens/windows/rating/rating_panel.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/neighbours/player.h"
#include "settlement/neighbours/settlement_model.h"
#include "settlement/standing/player_data_control.h"
#include "settlement/standing/player_data_manager.h"
#include "settlement/standing/rating_calculator.h"
#include "support/loopback_server.h"

namespace yarl {
namespace {

using namespace std::chrono_literals;
using Delivery = LoopbackServer::Delivery;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The day of the fixture's `launchTime`, written as the records write it: day, month and year
// without leading zeros.
constexpr auto kToday = "16.3.2024";
constexpr auto kLongAgo = "1.1.2020";
// What a new player is rated. Records in these tests are mostly given 9000 to rank above the
// player, or 1 to rank below.
constexpr int kNewcomersRating = 5000;

/// Records under the keys that the database lists them by.
using Listing = std::vector<std::pair<std::string, PlayerDataModel>>;

// Joins the text by hand instead of filling a JSON object, which keeps the order of the records
// and lets a key occur twice. No comma goes before the first member, and an empty listing gives
// "{}".
std::string Answer(const Listing& listing) {
  std::string members;
  for (const auto& [key, record] : listing) {
    members +=
        fmt::format("{}{}: {}", members.empty() ? "" : ",", WriteJson(key), record.SaveToJson());
  }
  return '{' + members + '}';
}

/// Each record under its own identifier, as the game uploads it.
std::string Answer(const std::vector<PlayerDataModel>& records) {
  Listing listing;
  for (const auto& record : records) listing.emplace_back(record.uid, record);
  return Answer(listing);
}

// The name holds quotes, a backslash, a line break and something that looks like a rating member.
// If it were written unescaped, the record would break or come back with 9 in place of 12.
TEST(Records, AnyNameStaysInsideItsMember) {
  const PlayerDataModel record{"id", "Ульф \"Ox\" \\\n\", \"rating\": 9", 12, "7.3.2024", "steam"};
  EXPECT_EQ(PlayerDataModel::FromJson(record.SaveToJson()), record);
}

// Members "a", "b" and "c" are no objects and give no record. The 200,000 nested brackets would
// exhaust the stack of a reader that calls itself for each level. In "d" every value has the wrong
// type, so only the key remains, and the name nested deeper is not taken for its own. The rating
// of "e" is beyond an int and is held at INT_MAX.
TEST(Records, WrongTypesAndDeepNestingAreReadPast) {
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  const auto read = ReadRecords(R"({"a": 1, "b": [{"uid": "x"}, "y"], "c": )" + deep +
                                R"(, "d": {"uid": 5, "name": {"name": "inner"}, "rating": "9"},)"
                                R"( "e": {"rating": 1e300, "os": ["steam"], "uid": "e"}})");
  EXPECT_EQ(read.error, "");
  EXPECT_THAT(read.records,
              ElementsAre(PlayerDataModel{.key = "d"},
                          PlayerDataModel{.uid = "e", .rating = INT_MAX, .key = "e"}));
}

// Only records count towards the limit: "b" is a number, so with a limit of 2 the records "a" and
// "c" are read and "d" is cut off. With a limit of 3 all of them fit exactly, which is not a cut.
// Being cut is no error.
TEST(Records, ReadingStopsAtTheMost) {
  const char* answer = R"({"a": {}, "b": 1, "c": {}, "d": {}})";
  const auto cut = ReadRecords(answer, 2);
  EXPECT_TRUE(cut.isCut);
  EXPECT_EQ(cut.error, "");
  EXPECT_THAT(cut.records, ElementsAre(PlayerDataModel{.key = "a"}, PlayerDataModel{.key = "c"}));
  EXPECT_FALSE(ReadRecords(answer, 3).isCut);
  EXPECT_THAT(ReadRecords(answer, 3).records, SizeIs(3));
}

// As a whole answer, null stands for an empty list, with or without space around it. As a single
// record it is refused with an exception.
TEST(Records, NullListsNoRecordsButIsNoRecord) {
  for (const char* empty : {"null", " null\n"}) {
    const auto read = ReadRecords(empty);
    EXPECT_EQ(read.error, "") << empty;
    EXPECT_THAT(read.records, IsEmpty());
  }
  EXPECT_THROW(PlayerDataModel::FromJson("null"), std::runtime_error);
}

// Covers empty text, words cut short or repeated, values that are no object, and a key that is not
// valid UTF-8. In the last line the text ends inside "b", so the finished "a" is kept and the
// unfinished record is not.
TEST(Records, RubbishIsAnErrorThatKeepsWhatCameBeforeIt) {
  for (const char* rubbish : {"", "nul", "null null", "7", "[{}]", "<html>", "{\"\xff\": {}}"}) {
    const auto read = ReadRecords(rubbish);
    EXPECT_NE(read.error, "") << rubbish;
    EXPECT_THAT(read.records, IsEmpty());
  }
  EXPECT_THAT(ReadRecords(R"({"a": {"uid": "a"}, "b": {"uid": "b")").records, SizeIs(1));
}

// All rows hang under the object with the canvas group, so its alpha shows or hides the whole
// board at once.
Object& MakeRatingWindow(Object& canvas) {
  BareWindow<RatingPanelControl, RatingPanelView, RatingPanelModel> window(canvas);
  window.view.loader = window.object.AddChild("loader");
  window.view.separator = window.object.AddChild("separator");
  window.view.tryAgainButton = AddPart<Button>(window.object);
  window.view.leaderboardCG = AddPart<CanvasGroup>(window.object);
  for (int i = 0; i < 10; ++i) {
    auto& row = AddPart<PlayerDataView>(window.view.leaderboardCG->object());
    // Markup is switched on here on purpose: a test can then tell that the game switches it off
    // for names that come from the server.
    for (auto* text : {&row.placeNumberText, &row.playerNameText, &row.influenceValueText}) {
      *text = AddPart<Text>(row.object());
      (*text)->style.markup = true;
    }
    window.control.playersDataControl.emplace_back(row.object().Add<PlayerDataControl>());
  }
  return window.object;
}

Object& MakeNameEditor(Object& canvas) {
  BareWindow<NameEditorControl, NameEditorView> window(canvas);
  Object& frame = window.object.AddChild("frame");
  window.view.frameRT = frame;
  // `Rename` finds this button by its name, searching from the rating window, so it relies on the
  // editor being attached there.
  window.view.editButton = AddPart<Button>(frame, "edit");
  window.view.nameInputField = AddPart<InputField>(frame);
  window.view.shadowText = AddPart<Text>(frame);
  return window.object;
}

/// The real client, with a time limit that a test can sit out.
class HastyClient final : public HttpClient {
 public:
  explicit HastyClient(const std::chrono::milliseconds& timeLimit) : timeLimit_(timeLimit) {}

  std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override {
    // Replaces whatever limit the caller had set, so that the tests alone decide how long a silent
    // server is waited for.
    request.timeLimit = timeLimit_;
    return curl_.Send(std::move(request));
  }
  void Poll(std::chrono::milliseconds patience) override { curl_.Poll(patience); }
  bool IsBusy() const override { return curl_.IsBusy(); }

 private:
  // A reference, not a copy: a test can change the limit in the middle of a run and the next
  // request obeys it. The value must therefore outlive the client.
  const std::chrono::milliseconds& timeLimit_;
  CurlHttpClient curl_;
};

// Points the game at the test's own server and fixes its clock, so that the age of a record does
// not depend on the day the tests are run.
class LeaderboardTest : public CampaignTest {
 public:
  LeaderboardTest() {
    launchTime = {2024, 3, 16, 12, 0, 0};
    settings.leaderboardUrl = server.Url();
  }

  // The local board is always there, but it serves only addresses under its own root; the rest go
  // on to the curl client. So `settings.leaderboardUrl` alone decides which of the two a test
  // talks to. The fixed device identifier is the key of the player's own record, "/users/me.json".
  void FillPorts(Ports& ports) override {
    auto services = std::make_unique<LocalServices>(std::make_unique<HastyClient>(timeLimit));
    services->Serve(LocalLeaderboard::kRoot, LocalLeaderboard(profile.path()));
    ports.http = std::move(services);
    ports.device->uniqueIdentifier = "me";
  }

  // Registers makers for the two windows without opening them. Calling it again starts a new run
  // on the same profile, which is how tests check what survives a restart.
  void LaunchBoard() {
    LaunchCampaign();
    AddTemplate<RatingPanelControl>(MakeRatingWindow);
    AddTemplate<NameEditorControl>(MakeNameEditor);
    Build([](Object& board) { board.Add<PlayerDataManager>().firebase = board.Add<Firebase>(); });
  }

  /// Steps until no request has been in flight for a few frames.
  void Settle() {
    HttpClient& http = *Ports::Current().http;
    // The step is the loop's last part, so every count is followed by a frame. One quiet frame is
    // not enough, because an answer that has just arrived can set off further requests: a busy
    // frame puts the count back to 0, and five quiet ones in a row are needed.
    for (int quietFrames = 0; quietFrames < 5; Step()) {
      quietFrames = http.IsBusy() ? 0 : quietFrames + 1;
      // Waits up to 5 ms for the network instead of racing through frames while an answer is on
      // its way.
      if (http.IsBusy()) http.Poll(5ms);
    }
  }

  void Open() {
    RatingPanelControl::Instance()->Show();
    Settle();
  }

  // The answer is in place before the launch, so no request can arrive ahead of it.
  void OpenWith(const std::vector<PlayerDataModel>& records) {
    server.AnswerWith({.body = Answer(records)});
    LaunchBoard();
    Open();
  }

  // Goes the way a player would: the edit button must give an input field the focus, then the text
  // is typed and Enter confirms it. The final step lets the game deal with the key.
  void Rename(const std::string& name) {
    Window().object().Find("edit")->Get<Button>().onClick.Raise();
    ASSERT_TRUE(InputField::Focused());
    InputField::Focused()->Type(name);
    Send(KeyEvent{Key::enter});
    Step();
  }

  // Needs a rating window that is already loaded. It uses `IfLoaded` so that looking at the window
  // does not create one.
  static RatingPanelView& Window() {
    return RatingPanelControl::IfLoaded()->object().Get<RatingPanelView>();
  }

  // Reads one column from top to bottom. Inactive rows are skipped, so the length of the result is
  // the number of rows on show.
  static std::vector<std::string> Column(Ref<Text> PlayerDataView::*cell) {
    std::vector<std::string> texts;
    for (const auto& row : RatingPanelControl::IfLoaded()->playersDataControl) {
      if (row->object().IsActive())
        texts.push_back((row->object().Get<PlayerDataView>().*cell)->text);
    }
    return texts;
  }
  static std::vector<std::string> Names() { return Column(&PlayerDataView::playerNameText); }

  // Lists what the server has received since the test began, over all launches. Tests compare
  // deletions without regard to order where several may be under way together.
  std::vector<std::string> Targets(std::string_view method) const {
    std::vector<std::string> targets;
    for (const auto& request : server.Requests()) {
      if (request.method == method) targets.push_back(request.target);
    }
    return targets;
  }

  LoopbackServer server;
  // Long enough that a slow machine does not fail a test; a test of a silent server shortens it.
  std::chrono::milliseconds timeLimit = 20s;
};

// The total is compared exactly, so a change in the width of the numbers, the order of adding or
// the rounding can show up here as a difference of one.
TEST_F(LeaderboardTest, TheRatingIsSummedInSinglePrecisionAndCut) {
  LaunchCampaign();
  EXPECT_EQ(RatingCalculator::Rating(), kNewcomersRating);
  for (const HutName hut : kHuts) {
    // Relies on the order of the enumeration: the huts listed before the tower are those with a
    // producing model.
    if (hut >= HutName::tower) continue;
    HutModelsDictionary::GetProducingHutModel(hut).SetRateLevel(2);
    HutModelsDictionary::GetProducingHutModel(hut).SetCapacityLevel(hut == HutName::yarlHut ? 2
                                                                                            : 3);
  }
  HutModelsDictionary::GetTowerHutModel().level = 2;
  SettlementModelsDictionary::GetRedsSettlementModel(SettlementName::Oskirra).trust = 20;
  EXPECT_EQ(RatingCalculator::Rating(), 30849);
}

// No window is opened, so the upload is the first and only request. Its body is compared byte for
// byte, uneven spacing included.
TEST_F(LeaderboardTest, ASavePassUploadsTheOwnRecord) {
  LaunchBoard();
  Player::Instance().name = "Ulf";
  SaveManager::Instance().SaveProgress();
  Settle();
  ASSERT_THAT(Targets("PUT"), ElementsAre("/users/me.json"));
  EXPECT_EQ(server.Requests()[0].body,
            "{\n\"uid\" : \"me\",\n\"name\" : \"Ulf\",\n\"rating\" :5000,\n\"os\" : \"steam\",\n"
            "\"date\" : \"16.3.2024\"\n}");
}

// On 16.3 the record of 2.3 is 14 days old and stays, while that of 1.3 is 15 days old and is
// deleted, though it is still shown this once. The record of the other platform is deleted and
// never shown. A missing or absurd date is no reason to delete. Both records listed under "me"
// give way to the player's present one, which with 5000 points ranks between 7000 and 1.
TEST_F(LeaderboardTest, RanksItsOwnPlatformDeletesTheStaleAndDownloadsOnce) {
  OpenWith({{"low", "Low", 1, "2.3.2024", "steam"},
            {"me", "Old name", 1, kLongAgo, "other"},
            {"me", "Planted twin", 1, kLongAgo, "steam"},
            {"stale", "Stale", 9000, "1.3.2024", "steam"},
            {"foreign", "Foreign", 9999, kLongAgo, "android"},
            {"undated", "Undated", 8000, "", "steam"},
            {"absurd", "Absurd", 7000, "-2147483648.2147483647.-2147483648", "steam"}});
  EXPECT_THAT(Names(), ElementsAre("Stale", "Undated", "Absurd", Player::Instance().name, "Low"));
  EXPECT_THAT(Targets("DELETE"), UnorderedElementsAre("/users/stale.json", "/users/foreign.json"));
  EXPECT_THAT(TakeLog(LogType::Log), Contains("DeleteSuccess").Times(2));
  EXPECT_EQ(Time::Scale(), 0);

  RatingPanelControl::Instance()->Hide();
  EXPECT_EQ(Time::Scale(), 1);
  Player::Instance().name = "Runa";
  // Lifts the player's rating above the 9000 at the top. The second showing must rank the kept
  // list anew with the changed record: there is still just one GET, but one upload for each
  // showing.
  SettlementModelsDictionary::GetRedsSettlementModel(SettlementName::Norrup).trust = 100;
  Open();
  EXPECT_EQ(Names().front(), "Runa");
  EXPECT_FALSE(Window().loader->IsActive());
  EXPECT_THAT(Targets("GET"), ElementsAre("/users.json?orderBy=%22rating%22"));
  EXPECT_THAT(Targets("PUT"), SizeIs(2));
}

// Both records give the same uid, but the second is listed under another key and is long out of
// date. Its path must come from the key; taken from the uid, it would delete the current record
// with 900000 points.
TEST_F(LeaderboardTest, AStaleRecordIsDeletedWhereItIsListedNotWhereItPoints) {
  launchTime = {2026, 12, 29, 12, 0, 0};
  server.AnswerWith({.body = R"({"victim-uid-123":{"uid":"victim-uid-123","name":"Honest Victim",)"
                             R"("rating":900000,"os":"steam","date":"29.12.2026"},)"
                             R"("attacker-1":{"uid":"victim-uid-123","name":"Attacker",)"
                             R"("rating":1,"os":"steam","date":"1.1.2000"}})"});
  LaunchBoard();
  Open();
  EXPECT_THAT(Names(), ElementsAre("Honest Victim", Player::Instance().name, "Attacker"));
  EXPECT_THAT(Targets("DELETE"), ElementsAre("/users/attacker-1.json"));
  // The second showing works from the list kept since the first, which still holds the old record,
  // so the same deletion is requested again.
  RatingPanelControl::Instance()->Hide();
  Open();
  EXPECT_THAT(Targets("DELETE"), ElementsAre("/users/attacker-1.json", "/users/attacker-1.json"));
}

// Of these 14 stale keys, 11 are refused and logged: the empty one, those with path, control or
// reserved characters, and the one of 769 bytes. The player's own key is passed over. The two that
// remain are a key of exactly 768 bytes and one that needs escaping, where "%2F" becomes "%252F"
// so that it is not taken for a slash.
TEST_F(LeaderboardTest, AKeyThatCannotBeOneRecordsPathIsNotDeleted) {
  const PlayerDataModel stale{"victim", "Loki", 1, kLongAgo, "steam"};
  const std::string longest(768, 'a');
  Listing listing;
  for (const std::string& key :
       {std::string(), std::string(".."), std::string("../users"), std::string("a/b"),
        std::string("a#"), std::string("$a"), std::string("a[0]"), std::string("a\n"),
        std::string("a\x7f"), std::string(1, '\0'), longest + 'a', longest,
        std::string("a b?c=%2F"), std::string("me")}) {
    listing.emplace_back(key, stale);
  }
  server.AnswerWith({.body = Answer(listing)});
  LaunchBoard();
  Open();
  EXPECT_THAT(Targets("DELETE"),
              UnorderedElementsAre("/users/" + longest + ".json", "/users/a%20b%3Fc%3D%252F.json"));
  EXPECT_THAT(Targets("PUT"), ElementsAre("/users/me.json"));
  EXPECT_THAT(TakeLog(LogType::Log), Contains(testing::StartsWith("fail ")).Times(11));
}

// Offers 20 stale records more than one showing may delete; the first ones listed are chosen.
TEST_F(LeaderboardTest, AShowingDeletesTheFirstStaleRecordsAndReadsNoAnswerOfADeletion) {
  constexpr std::size_t kMost = PlayerDataManager::kMostDeletions;
  std::vector<PlayerDataModel> stale;
  std::vector<std::string> deleted;
  for (std::size_t i = 0; i < kMost + 20; ++i) {
    stale.push_back({std::to_string(i), "", 1, kLongAgo, "steam"});
    if (i < kMost) deleted.push_back(fmt::format("/users/{}.json", i));
  }
  // Only the download succeeds. Uploads and deletions are refused with 401, and the body of the
  // refusal shows in the log whose answers are read.
  server.AnswerWith([answer = Answer(stale)](const LoopbackServer::Request& request) {
    if (request.method == "GET") return LoopbackServer::Reply{.body = answer};
    return LoopbackServer::Reply{.status = 401, .body = R"({"error": "Permission denied"})"};
  });
  LaunchBoard();
  Open();
  EXPECT_THAT(Targets("DELETE"), testing::UnorderedElementsAreArray(deleted));
  EXPECT_THAT(Names(), SizeIs(10));
  const auto log = TakeLog(LogType::Log);
  // The upload's refusal is read; none of the deletions' is.
  EXPECT_THAT(log, Contains("Permission denied").Times(1));
  EXPECT_THAT(log, Not(Contains("DeleteSuccess")));
  EXPECT_THAT(TakeLog(LogType::Warning), Contains(HasSubstr("401")).Times(kMost));
}

// The answer has one record more than is read, as the loop runs up to and including the limit. The
// first is rated 9000, so that its key can be recognised at the front after ranking.
TEST_F(LeaderboardTest, RanksTheFirstRecordsOfAnAnswerUpToItsMost) {
  std::string answer = "{";
  for (std::size_t i = 0; i <= kMostRecords; ++i) {
    answer += fmt::format(R"("{}":{{"os":"steam","rating":{}}},)", i, i == 0 ? 9000 : 1);
  }
  // Turns the comma after the last record into the closing brace.
  answer.back() = '}';
  server.AnswerWith({.body = answer});
  LaunchBoard();
  Open();
  // The surplus record is dropped and the player's own is added, which makes one more than the
  // limit.
  EXPECT_EQ(PlayerDataManager::m_ListProfiles->value().size(), kMostRecords + 1);
  EXPECT_EQ(PlayerDataManager::m_ListProfiles->value().front().key, "0");
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("more than 250000 records")));
}

// With `better` records above, the player is in place `better` + 1. Place 10 still fits into an
// unbroken top ten. Place 11 leaves the top five, then two places on either side of the player, 9
// to 13, with the separator showing the gap. In place 30 nobody follows, so only eight rows are
// filled.
TEST_F(LeaderboardTest, ShowsTheTopAndThePlacesAroundThePlayer) {
  const std::pair<int, std::vector<int>> cases[] = {{9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                                    {10, {1, 2, 3, 4, 5, 9, 10, 11, 12, 13}},
                                                    {29, {1, 2, 3, 4, 5, 28, 29, 30}}};
  for (const auto& [better, expected] : cases) {
    std::vector<PlayerDataModel> others;
    for (int i = 0; i < 29; ++i) {
      others.push_back({std::to_string(i), "", i < better ? 9000 : 1, kToday, "steam"});
    }
    OpenWith(others);
    std::vector<int> places;
    for (const auto& text : Column(&PlayerDataView::placeNumberText))
      places.push_back(std::stoi(text));
    EXPECT_EQ(places, expected);
    EXPECT_EQ(Window().separator->IsActive(), better > 9);
  }
}

// The line break must become a space and the 100,000 letters must be cut down. The colour tag
// stays as readable text because markup is off for this cell.
TEST_F(LeaderboardTest, ANameFromTheServerIsOneShortLineOfPlainText) {
  OpenWith({{"x", "<color=#ff0000ff>a\nb" + std::string(100'000, 'c'), 9000, kToday, "steam"}});
  const Text& name = *Scenes::FindFirst<PlayerDataView>()->playerNameText;
  EXPECT_THAT(name.text, testing::StartsWith("<color=#ff0000ff>a bc"));
  EXPECT_LT(name.text.size(), 1000);
  EXPECT_FALSE(name.style.markup);
  EXPECT_EQ(name.style.overflow, TextStyle::Overflow::cut);
}

// The failures are a refusal, a server error with a deeply nested body, a connection that breaks
// off and a server that never answers. Each must end with the button on show and the board hidden,
// and the next try must then succeed.
TEST_F(LeaderboardTest, OffersAnotherTryAfterEachKindOfFailure) {
  const std::string board = Answer({{"x", "Sigrun", 9000, kToday, "steam"}});
  const LoopbackServer::Reply failures[] = {{.status = 400, .body = R"({"error": "No index"})"},
                                            {.status = 500, .body = std::string(10'000, '[')},
                                            {.body = board, .delivery = Delivery::cutOff},
                                            {.delivery = Delivery::never}};
  for (const auto& failure : failures) {
    // Only the silent server has to be waited out, so only that case gets the short limit.
    timeLimit = failure.delivery == Delivery::never ? 200ms : 20s;
    server.AnswerWith(failure);
    LaunchBoard();
    Open();
    EXPECT_TRUE(Window().tryAgainButton->object().IsActive());
    EXPECT_FALSE(Window().loader->IsActive());
    EXPECT_EQ(Window().leaderboardCG->alpha, 0);

    timeLimit = 20s;
    server.AnswerWith({.body = board});
    // The loader is checked before any further frame: the press itself must bring it back.
    Window().tryAgainButton->onClick.Raise();
    EXPECT_TRUE(Window().loader->IsActive());
    Settle();
    EXPECT_FALSE(Window().tryAgainButton->object().IsActive());
    EXPECT_THAT(Names(), Contains("Sigrun"));
  }
}

TEST_F(LeaderboardTest, OffersAnotherTryWhenNobodyListensOrTheCertificateIsWrong) {
  const LoopbackServer impostor(LoopbackServer::Certify(profile.path() / "own", "IP:127.0.0.1"));
  // The server is a temporary that is gone at the end of this line, so its address is one where
  // nobody listens.
  const std::string abandoned = LoopbackServer().Url();
  for (const std::string& root : {abandoned, impostor.Url()}) {
    settings.leaderboardUrl = root;
    LaunchBoard();
    SaveManager::Instance().SaveProgress();
    Open();
    EXPECT_TRUE(Window().tryAgainButton->object().IsActive()) << root;
  }
  // The certificate is turned down before a request is sent, so neither the download nor the
  // player's record has reached this server.
  EXPECT_THAT(impostor.Requests(), IsEmpty());
}

// Does not use `Settle`, which would wait for the silent server to time out. The window can be
// closed and game time runs again while the request is still open.
TEST_F(LeaderboardTest, TheGameGoesOnWhileTheServerIsSilent) {
  server.AnswerWith({.delivery = Delivery::never});
  LaunchBoard();
  const Ref window = RatingPanelControl::Instance();
  const HttpClient& http = *Ports::Current().http;
  while (http.IsBusy() && server.Requests().empty()) Step();
  Step(30);
  EXPECT_TRUE(Window().loader->IsActive());
  window->Hide();
  Step(30);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(http.IsBusy());
}

// An answer that arrives but cannot be read counts as an empty list: the player's own row is shown
// and one error is logged.
TEST_F(LeaderboardTest, AnUnreadableAnswerStillShowsThePlayer) {
  const std::string rubbish[] = {"<html>", R"({"a": )" + std::string(200'000, '[')};
  for (const std::string& body : rubbish) {
    server.AnswerWith({.body = body});
    LaunchBoard();
    Open();
    EXPECT_THAT(Names(), SizeIs(1));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("could not be read")));
  }
}

TEST_F(LeaderboardTest, AnEmptyDatabaseIsAnEmptyBoard) {
  server.AnswerWith({.body = "null"});
  LaunchBoard();
  Open();
  EXPECT_THAT(Names(), ElementsAre(Player::Instance().name));
  EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

// The answer is held back for 300 ms, so the upload is still under way when the run ends. It must
// arrive all the same, with the name as it was at the quit.
TEST_F(LeaderboardTest, TheQuitsSavePassReachesTheServer) {
  server.AnswerWith([](const LoopbackServer::Request&) {
    std::this_thread::sleep_for(300ms);
    return LoopbackServer::Reply{};
  });
  LaunchBoard();
  Player::Instance().name = "Last words";
  Quit();
  ASSERT_THAT(Targets("PUT"), ElementsAre("/users/me.json"));
  EXPECT_EQ(ParseJson(server.Requests()[0].body)["name"], "Last words");
}

// Three ways to lose the window while it is loading: it is hidden, all popups are unloaded, or the
// scene is emptied. Answers that come later must find nothing to break, and the game must not stay
// paused.
TEST_F(LeaderboardTest, TheWindowAndTheSceneMayGoWithRequestsInFlight) {
  server.AnswerWith({.body = "{}"});
  LaunchBoard();
  RatingPanelControl::Instance()->Hide();
  Settle();
  EXPECT_TRUE(PopupControlBase::AllPopupsClosed());
  EXPECT_EQ(Time::Scale(), 1);

  LaunchBoard();
  RatingPanelControl::Instance();
  PopupManager::UnloadAllPopup();
  EXPECT_EQ(Time::Scale(), 1);
  Settle();
  EXPECT_FALSE(NameEditorControl::IfLoaded());

  server.AnswerWith({.delivery = Delivery::never});
  LaunchBoard();
  RatingPanelControl::Instance();
  Step(3);
  World::Current().Empty(Scenes::Root());
  // Saves once more after the scene's objects are gone.
  SaveManager::Instance().SaveProgress();
  Settle();
  EXPECT_EQ(Time::Scale(), 1);
}

// Spaces at the ends, quotes and Cyrillic letters must come through unchanged. A name of spaces
// alone closes the editor but leaves the earlier name in place.
TEST_F(LeaderboardTest, ANewNameReachesTheServerAndSurvivesARestart) {
  OpenWith({});
  const std::string name = " Ульф \"Ox\" ";
  Rename(name);
  Rename("   ");
  EXPECT_THAT(Names(), ElementsAre(name));
  EXPECT_FALSE(NameEditorControl::IfLoaded()->isVisible());

  SaveManager::Instance().SaveProgress();
  Settle();
  EXPECT_EQ(ParseJson(server.Requests().back().body)["name"], name);
  LaunchBoard();
  EXPECT_EQ(Player::Instance().name, name);
}

// While the rating window is open, crowding must not take away its editor. Hiding the window
// closes the editor too and ends the typing. Once hidden, the window can be crowded out, and
// opening it again must give a working editor.
TEST_F(LeaderboardTest, TheEditorStaysWithItsRowAndClosesWithTheWindow) {
  OpenWith({});
  CrowdOutWindows();
  Rename("Runa");
  EXPECT_THAT(Names(), ElementsAre("Runa"));

  NameEditorControl::IfLoaded()->ShowPanel();
  RatingPanelControl::IfLoaded()->Hide();
  EXPECT_TRUE(PopupControlBase::AllPopupsClosed());
  EXPECT_FALSE(InputField::Focused());

  CrowdOutWindows();
  ASSERT_FALSE(RatingPanelControl::IfLoaded());
  Open();
  Rename("Hakon");
  EXPECT_THAT(Names(), ElementsAre("Hakon"));
}

// Starts from a file that cannot be read: it is set aside with a warning and the board begins
// empty. The answers are checked in the order of the calls, the last being a 400 for a body that
// is not JSON.
TEST_F(LeaderboardTest, TheLocalBoardAnswersLikeTheDatabase) {
  settings.leaderboardUrl = LocalLeaderboard::kRoot;
  WriteFileAtomically(profile.path() / "leaderboard.json", "{broken");
  LaunchBoard();
  Firebase& client = *(*PlayerDataManager::instance)->firebase;
  std::vector<std::string> heard;
  const auto hear = [&](const std::string& text) { heard.push_back(text); };
  client.GetProfilesData(hear, {});
  client.PutProfileData("a", "", {}, hear);
  client.PutProfileData("a", "not JSON", {}, hear);
  client.PutProfileData("a", PlayerDataModel{"a", "Stale", 1, kLongAgo, "steam"}.SaveToJson());
  Settle();
  EXPECT_THAT(heard, ElementsAre("IsNullOrEmpty", "null", HasSubstr("400")));
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("set aside")));

  // The first new run shows the stale record beside the player and deletes it; the run after that
  // finds the player alone.
  LaunchBoard();
  Open();
  EXPECT_THAT(Names(), SizeIs(2));
  LaunchBoard();
  Open();
  EXPECT_THAT(Names(), SizeIs(1));
}

// The local board must also delete by key: two records share a uid, and only the old one, whose
// key contains a space, may go. What is left in the file is the current record and the player's
// own.
TEST_F(LeaderboardTest, TheLocalBoardLosesOnlyTheStaleKeys) {
  launchTime = {2026, 12, 29, 12, 0, 0};
  settings.leaderboardUrl = LocalLeaderboard::kRoot;
  const PlayerDataModel victim{"victim", "Honest Victim", 900000, "29.12.2026", "steam"};
  const PlayerDataModel forged{"victim", "Attacker", 1, "1.1.2000", "steam"};
  WriteFileAtomically(profile.path() / "leaderboard.json",
                      Answer(Listing{{"victim", victim}, {"attacker 1", forged}}));
  LaunchBoard();
  Open();
  // The run is ended before the file is read, so that nothing is still waiting to be written.
  Quit();
  const Json board = ParseJson(ReadFile(profile.path() / "leaderboard.json"));
  EXPECT_TRUE(board.contains("victim"));
  EXPECT_TRUE(board.contains("me"));
  EXPECT_EQ(board.size(), 2);
}

}  // namespace
}  // namespace yarl
