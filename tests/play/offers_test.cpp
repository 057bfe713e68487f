/*
 * Plays through the video rewards, the start window, the interstitials and the banner, and checks
 * both what the screen shows and what stock, huts and time scale become. A test launches the saved
 * game either on the settings as shipped or through LaunchWith, which writes changed settings
 * first and then launches. Time passes by explicit waits, so their lengths are chosen to end just
 * before or just after a cooldown or an interval. Errors logged during a test fail it when the
 * fixture is torn down.
 */
#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "engine/ui/survey.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"

namespace yarl {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Seconds from a launch to the start window. The window test looks at 58, when the map must still
// take taps, and again at 61.
constexpr float kStartCooldown = 60;

class OffersPlay : public PlayTest {
 public:
  // Runs before the base destructor quits the game, so it judges what was logged up to the end of
  // the test body.
  ~OffersPlay() override { EXPECT_THAT(game.TakeLog(LogType::Error), IsEmpty()); }

  /// Launches on the shipped offers with these changes, where null removes a member.
  void LaunchWith(const char* changes) {
    constexpr auto kFile = "default_storage_config.json";
    // Read from the shipped folder and not from the test's own, so a second call in one test does
    // not build on the changes of the first.
    Json document = Json::parse(ReadFile(std::filesystem::path(DATA_DIR) / kFile));
    // Objects merge member by member, but an array is replaced whole: a patch with one entry
    // leaves just that entry.
    document["offers"]["config"].merge_patch(Json::parse(changes));
    data.Write(kFile, document.dump());
    saved.Launch(game);
  }

  // Goes by readable text under a path that contains the name; a window without any text would
  // count as not shown.
  bool IsShown(std::string_view name) const { return !Texts(name).empty(); }
  Json Woodcutter() const { return game.State()["huts"]["woodHut"]; }
  float Wood() const { return game.State()["stock"]["wood"]; }

  // Waits for the button, since a video may still be loading, and returns once the video is gone.
  // A failed ASSERT leaves this helper but not the calling test.
  void WatchVideo(std::string_view button) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap(button); }, 70));
    game.Tap(button);
    game.Wait(1);
    ASSERT_TRUE(IsShown("AdVideo"));
    EXPECT_FALSE(game.CanTap(button));
    ASSERT_TRUE(game.WaitUntil([this] { return !IsShown("AdVideo"); }, 10));
    // Callers read the state as soon as this returns, so two more frames pass first.
    game.Step(2);
  }

  void OpenAndCloseRating() {
    game.Tap("hud/rating");
    game.Wait(1);
    game.Tap("RatingPanel/close");
    game.Wait(1);
  }

  /// Without a tannery, so that no raid cuts in.
  SavedGame saved{.huts = {{"woodHut", 1}, {"stoneHut", 1}}, .stock = {{"wood", 0}, {"stone", 0}}};
};

TEST_F(OffersPlay, AVideoBuysAnUnaffordableUpgradeOnce) {
  saved.Launch(game);
  game.Tap("woodHut/info");
  WatchVideo("InfoPanel/rate/reward");
  EXPECT_EQ(Woodcutter()["rateLevel"], 2);
  // The stock began at 0 and stays there: the upgrade was neither charged nor paid for with a gift
  // of wood.
  EXPECT_EQ(Wood(), 0);
  EXPECT_FALSE(game.CanTap("InfoPanel/rate/reward")) << "the next video is not ready yet";

  WatchVideo("InfoPanel/capacity/reward");
  // The second video raises the capacity alone; a reward still pending from the first would make
  // this 3.
  EXPECT_EQ(Woodcutter()["rateLevel"], 2);
  EXPECT_EQ(Woodcutter()["capacityLevel"], 2);
  EXPECT_EQ(game.State()["timeScale"], 1);
}

TEST_F(OffersPlay, ACollectorRunsFiveMinutesAndStartsAfreshAfterARelaunch) {
  LaunchWith(R"({"InterstitialOnSessions": [{"Cycles": 0, "StartInterstitial": 0}]})");
  const float rate = Woodcutter()["rate"];
  WatchVideo("woodHut/autoCollect");
  game.Wait(100);
  // Two seconds of yield are left as slack on the 100 waited.
  EXPECT_GT(Wood(), 98 * rate);
  EXPECT_EQ(game.State()["stock"]["stone"], 0) << "one video starts one collector";

  game.Relaunch();
  game.WaitForGame();
  // A resumed collector would show about 3:20 here, 300 less the 100 seconds already run, so 4:59
  // means the full time was given again.
  EXPECT_THAT(Texts("woodHut"), Contains("4:59"));
  const float before = Wood();
  // Ends just short of the 300 seconds, while the collector still keeps the pick-up button away.
  // The next 30 carry the game past the end.
  game.Wait(298);
  EXPECT_FALSE(game.CanTap("woodHut/pickUp"));
  game.Wait(30);
  // About 328 seconds have passed but 300 are paid, so collecting stopped on time.
  EXPECT_NEAR(Wood() - before, 300 * rate, 2 * rate);
  EXPECT_TRUE(game.CanTap("woodHut/pickUp"));

  game.Relaunch();
  game.WaitForGame();
  EXPECT_TRUE(game.CanTap("woodHut/pickUp")) << "a collector that has run out stays off";
}

TEST_F(OffersPlay, TheStartWindowWaitsOutItsCooldownAndFollowsTheLaunches) {
  saved.Launch(game);
  // Each round ends in a relaunch, so the list runs in step with the launches: the offer belongs
  // to the second and the ad to the third.
  for (const std::string_view due : {"", "OfferWindow", "AdInterstitial", ""}) {
    SCOPED_TRACE(due);
    game.Wait(kStartCooldown - 2);
    EXPECT_TRUE(game.CanTap("hud/market"));
    game.Wait(3);
    // Both windows are checked in each round, so the wrong one showing fails as surely as the
    // right one missing.
    for (const auto* window : {"OfferWindow", "AdInterstitial"}) {
      EXPECT_EQ(IsShown(window), window == due) << window;
    }
    if (!due.empty()) game.Tap(std::string(due) + "/close");
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("hud/market"));
    game.Relaunch();
    game.WaitForGame();
  }
}

TEST_F(OffersPlay, AnOfferWithoutACrossCanBeDeclinedAndStaysAwayForItsInterval) {
  LaunchWith(R"({"InterstitialWindow": null, "StartInterstitial": ["offer"],
                 "InterstitialKeys": {"ratingClosed": true},
                 "Interstitial": {"offer": {"interval": 100}}})");
  game.Wait(kStartCooldown + 1);
  EXPECT_FALSE(game.CanTap("OfferWindow/cross"));
  game.Tap("OfferWindow/close");
  // The rating closes about 91 seconds after the offer did, inside the interval of 100. The second
  // try comes at about 103, past it.
  game.Wait(90);
  OpenAndCloseRating();
  EXPECT_FALSE(IsShown("OfferWindow"));
  game.Wait(10);
  OpenAndCloseRating();
  EXPECT_TRUE(IsShown("OfferWindow"));
}

TEST_F(OffersPlay, AcceptingTheOfferOpensTheMarketFromWhereverThePlayerIs) {
  for (const auto* opener :
       {"hud/market", "hud/map", "hud/settings", "hud/rating", "woodHut/info"}) {
    SCOPED_TRACE(opener);
    LaunchWith(R"({"StartInterstitial": ["offer"],
                   "InterstitialOnSessions": [{"Cycles": 0, "StartInterstitial": 0}]})");
    game.Tap(opener);
    game.Wait(kStartCooldown + 1);
    game.Tap("OfferWindow/accept");
    game.Wait(1);
    // The list holds the market alone, so whatever the opener had put on the screen is closed and
    // not left underneath.
    EXPECT_EQ(game.State()["windows"], Json{"MarketPanel"});
    EXPECT_FALSE(IsShown("AdBanner"));
    game.Tap("MarketPanel/close");
    EXPECT_EQ(game.State()["timeScale"], 1);
    // The next round launches anew with the settings written again, so this run has to end here.
    game.Quit();
  }
}

TEST_F(OffersPlay, AnAdThatIsNotReadyNeverBlocksPlay) {
  LaunchWith(R"({"StartInterstitial": ["ad"], "Cycles": [["ad"]],
                 "InterstitialKeys": {"ratingClosed": true},
                 "Interstitial": {"ad": {"interval": 1}}})");
  game.Relaunch();  // The save at the quit gives the leaderboard something to show.
  game.WaitForGame();
  game.Wait(kStartCooldown + 1);
  game.Tap("AdInterstitial/close");
  game.Wait(2);
  OpenAndCloseRating();  // It asks for an ad while the next one is still loading.
  // The interval of 1 has passed by now, so it is the missing ad and not the interval that keeps
  // the window away.
  EXPECT_FALSE(IsShown("AdInterstitial"));
  EXPECT_EQ(game.State()["timeScale"], 1);
  game.Tap("woodHut/pickUp");
  EXPECT_GT(Wood(), 0);

  game.Wait(60);
  OpenAndCloseRating();
  EXPECT_TRUE(IsShown("AdInterstitial"));
}

TEST_F(OffersPlay, TheBannerShowsOnTheRegionMapOnlyAndCoversNothingThere) {
  saved.Launch(game);
  // The second visit shows that the banner leaves with the map and comes back with it.
  for (int visit = 0; visit < 2; ++visit) {
    game.Wait(2);
    EXPECT_FALSE(IsShown("AdBanner"));
    game.Tap("hud/map");
    game.Wait(2);
    EXPECT_TRUE(IsShown("AdBanner"));
    game.Tap("region/Oskirra");
    game.Wait(1);
    // One snapshot serves both loops, so banner and text are compared as they stood in the same
    // frame.
    const auto items = game.Screen();
    for (const ScreenItem& banner : items) {
      if (banner.path.find("AdBanner") == std::string::npos) continue;
      for (const ScreenItem& item : items) {
        // Items without text are passed over: the banner has to keep clear of what can be read.
        if (item.text.empty() || item.path.find("AdBanner") != std::string::npos) continue;
        EXPECT_FALSE(Overlap(banner.rect, item.rect)) << item.path;
      }
    }
    game.Tap("DiplomacyPanel/close");
    game.Tap("region/close");
  }
  EXPECT_FALSE(IsShown("AdBanner"));
}

}  // namespace
}  // namespace yarl
