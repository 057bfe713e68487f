/*
 * Plays raids, missions, trade and unions through the whole game, from saves prepared for each
 * case. A test shapes a SavedGame, launches it, taps controls by their paths, and reads the
 * outcome from the game's state or from the texts in a window. Raids come as game time passes, or
 * at once when a test calls StartFighting. A raid's result window has to be answered before the
 * next raid can come, so the order of taps matters.
 */
#include <fmt/core.h>

#include <glm/geometric.hpp>

#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/survey.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"

namespace yarl {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class CampaignPlay : public PlayTest {
 public:
  // Runs after the body of every test here, while `game` in the base class is still alive, so an
  // error logged anywhere in play fails the test.
  ~CampaignPlay() override { EXPECT_THAT(game.TakeLog(LogType::Error), IsEmpty()); }

  /// Every hut stands, and the defences are at that level against a hall at level 3.
  static SavedGame Defended(int level, float plenty) {
    SavedGame saved = SavedGame::Settled(3, plenty);
    saved.huts["tower"] = saved.huts["stockade"] = level;
    return saved;
  }
  // Keeps the two numbers in step, at 20 trust a mission: 2 missions give 40, and 5 give 100.
  static void SetProgress(SavedGame& saved, const std::string& neighbour, int missions) {
    saved.numbers[neighbour + "CompletedMissions"] = missions;
    saved.numbers[neighbour + "Trust"] = 20 * missions;
  }

  float Stock(const char* resource) const { return game.State()["stock"][resource]; }
  Json Windows() const { return game.State()["windows"]; }
  int Trust(const char* neighbour) const { return game.State()["neighbours"][neighbour]["trust"]; }

  /// Waits until a window comes up, and answers its name.
  std::string AwaitRaidResult() {
    // Any window ends the wait, not just a raid's result, so other windows must be closed before
    // this is called. If none comes in 3,600 rounds, at(0) throws on the empty list and the test
    // fails.
    for (int second = 0; second < 3600 && Windows().empty(); ++second) game.Wait(1);
    game.Wait(0.5f);
    return Windows().at(0);
  }

  // Leaves the neighbour's panel open over the map; GoHome closes the two in the reverse order.
  void Visit(const std::string& neighbour) {
    game.Tap("hud/map");
    game.Tap("region/" + neighbour);
    game.Wait(1.5f);
  }
  void GoHome() {
    game.Tap("DiplomacyPanel/close");
    game.Tap("region/close");
  }
};

TEST_F(CampaignPlay, AWonRaidPaysOnceAndCountsForAMission) {
  SavedGame saved = Defended(20, 1000);
  SetProgress(saved, "Oskirra", 2);
  saved.Launch(game);
  Visit("Oskirra");
  game.Tap("DiplomacyPanel/take");
  EXPECT_THAT(Texts("DiplomacyPanel/frame/body/talk/goal"), Contains("Raids to repel: 1"));
  GoHome();

  ASSERT_EQ(AwaitRaidResult(), "SuccessPopup");
  // stof reads the number at the start of the text. The prize and the stock are both taken before
  // the window is answered, as the answer changes the stock.
  const float prize = std::stof(Texts("SuccessPopup/frame/tally").at(0));
  const float before = Stock("influence");
  game.Touch({20, 400});
  EXPECT_EQ(Windows(), Json{"SuccessPopup"}) << "the dimming must not answer for the player";
  game.Tap("SuccessPopup/continue");
  const float ownIncome = game.State()["huts"]["yarlHut"]["rate"];
  // The hall makes influence of its own in the meantime, so the leeway is its rate and one more. A
  // prize paid twice would miss by a whole prize.
  EXPECT_NEAR(Stock("influence"), before + prize, ownIncome + 1);
  EXPECT_EQ(game.State()["raids"], (Json{{"count", 1}, {"repelled", 1}}));

  game.Wait(1);
  // This window may or may not come up by now; if it did, it would be in the way of the map.
  if (game.CanTap("OfferWindow/close")) game.Tap("OfferWindow/close");
  Visit("Oskirra");
  // The save began with 2 missions, or 40 trust, and the repelled raid completes a third: 40 + 20.
  EXPECT_EQ(Trust("Oskirra"), 60);
}

TEST_F(CampaignPlay, AResultStillUpIsPaidOnceThroughAPauseAndKeptIfTheGameIsKilledThen) {
  Defended(20, 1000).Launch(game);
  ASSERT_EQ(AwaitRaidResult(), "SuccessPopup");
  const float prize = std::stof(Texts("SuccessPopup/frame/tally").at(0));
  const float before = Stock("influence");
  // The result is still unanswered here; neither the pause nor the return may pay it or close its
  // window.
  game.Pause();
  game.Resume();
  EXPECT_EQ(Windows(), Json{"SuccessPopup"});
  game.Tap("SuccessPopup/continue");
  const float ownIncome = game.State()["huts"]["yarlHut"]["rate"];
  EXPECT_NEAR(Stock("influence"), before + prize, ownIncome + 1);
  game.Wait(1);
  if (game.CanTap("OfferWindow/close")) game.Tap("OfferWindow/close");

  ASSERT_EQ(AwaitRaidResult(), "SuccessPopup");
  const float beforeSecond = Stock("influence");
  // Kill leaves no chance to save, so whatever the next launch finds was written by the pause.
  game.Pause();
  game.Kill();
  game.Launch();
  game.WaitForGame();
  // The second prize is there although its window was never answered. It equals the first, and no
  // income is added between the pause and the check, so the match is exact.
  EXPECT_EQ(Stock("influence"), beforeSecond + prize);
  EXPECT_EQ(game.State()["raids"]["repelled"], 2);
}

// Each row sets the hall's two levels and the defences, and names the side that must win. For a
// hall at 3/3, defences of 2 still lose and 3 win.
TEST_F(CampaignPlay, TheFirstRaidsEndWithTheWinnerClearlyStanding) {
  struct Raid {
    int output;
    int capacity;
    int defences;
    bool won;
  };
  // A new yarl's hall has had to grow for settlers before the tannery brings the first raid.
  for (const auto [output, capacity, defences, won] : {Raid{1, 1, 1, true},
                                                       {1, 1, 0, false},
                                                       {1, 2, 1, true},
                                                       {2, 2, 1, false},
                                                       {2, 2, 2, true},
                                                       {3, 3, 1, false},
                                                       {3, 3, 2, false},
                                                       {3, 3, 3, true}}) {
    SCOPED_TRACE(fmt::format("hall {}/{}, defences {}", output, capacity, defences));
    SavedGame saved = SavedGame::Settled(1, 500);
    saved.huts["yarlHut"] = output;
    saved.numbers["yarlHutCapacityLevel"] = capacity;
    saved.huts["tower"] = saved.huts["stockade"] = defences;
    // Level 0 means that the hut doesn't stand: its level is removed and its built flag is cleared
    // as well.
    if (defences == 0) {
      for (const char* hut : {"tower", "stockade"}) {
        saved.huts.erase(hut);
        saved.flags[std::string(hut) + "BuildStatus"] = false;
      }
    }
    // The game of the row before has to end before the next save is launched.
    game.Quit();
    saved.Launch(game);
    int exchanges = 0;
    // Keeps the last count reported, not a sum. `exchanges` is declared first so that it outlives
    // the subscription, which writes to it by reference.
    const Subscription counting =
        AttackManager::attackReflected->Subscribe([&](int shots) { exchanges = shots; });
    Scenes::FindFirst<AttackManager>()->StartFighting();
    EXPECT_EQ(AwaitRaidResult(), won ? "SuccessPopup" : "FailPopup");
    // The two managers are different classes, so one side is cast to the interface that they share
    // to give the expression a single type.
    const IFightControl& winner =
        won ? static_cast<const IFightControl&>(*Scenes::FindFirst<SettlementManager>())
            : *Scenes::FindFirst<RedsManager>();
    // Of a full health of 100, the winner must have at least 25 left.
    EXPECT_GE(winner.currentHealth(), winner.maxHealth() / 4)
        << "the winner's bar must not look as empty as the loser's";
    if (won) {
      EXPECT_GE(exchanges, 3) << "decided before the raiders arrived";
    }
  }
}

/// The tower, the stockade, the raiders and both bars, where they are drawn, as pixels from the
/// bottom left.
std::map<std::string, Rect> FightOnScreen() {
  // Fragments of object paths; an object belongs to the fight if its path contains one of them.
  constexpr std::array kParts{"/tower/info/", "/stockade/info/", "/stockade/sign/health",
                              "/raid/raider", "/raid/raidersSign/health"};
  std::map<std::string, Rect> parts;
  for (const Placed& placed : Survey()) {
    const std::string path = placed.object->Path();
    const auto* picture = placed.object->TryGet<Image>();
    // The object's own alpha is multiplied by the tint it is drawn with, so a picture at 0.8 under
    // a tint of 0.6 comes to 0.48 and counts as hidden.
    const bool shown = picture && picture->colour.a * placed.tint.a > 0.5f;
    const bool ofFight = std::ranges::any_of(
        kParts, [&](const char* part) { return path.find(part) != std::string::npos; });
    // Arrows in flight are no part to be kept in view.
    if (shown && ofFight && path.find("/shot/") == std::string::npos) {
      // Several objects can have the same path, and a map would keep only the first, so the
      // running count makes each key unique.
      parts.emplace(fmt::format("{} #{}", path, parts.size()),
                    Bounds(placed.toScreen, placed.rect));
    }
  }
  return parts;
}

// For each screen shape, the view is first moved off the fight, then the raid starts and the
// camera has to bring every part of it back in.
TEST_F(CampaignPlay, WhenRaidersComeTheViewTakesInTheWholeFightAtEveryShape) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768),
                                 {1280, 720},
                                 {2340, 1080},
                                 {2560, 1080},
                                 {2700, 1080},
                                 {500, 200},
                                 {800, 2000},
                                 {200, 500},
                                 {1536, 2048}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    game.Quit();
    game.options.size = size;
    Defended(20, 1000).Launch(game);  // The largest looks.
    // Close in on the far west, where nothing of the fight shows.
    game.Pinch(8);
    const Vec2 middle = Vec2(size) / 2.f;
    // From a tenth of the width to nine tenths: at 1280 wide, from 128 to 1152. Dragging to the
    // right moves the view west.
    game.Drag(middle * Vec2(0.2f, 1), middle * Vec2(1.8f, 1));
    const Rect screen{{0, 0}, Vec2(size)};
    const auto inView = [&screen](const Rect& rect) {
      // The far corner is taken half a pixel inwards, so that a part that ends right at the
      // screen's edge still counts as in view.
      return screen.Contains(rect.origin) && screen.Contains(rect.Max() - 0.5f);
    };
    // If a part were in view already, finding it there later would prove nothing about the camera.
    for (const auto& [part, rect] : FightOnScreen()) ASSERT_FALSE(inView(rect)) << part;

    Scenes::FindFirst<AttackManager>()->StartFighting();
    game.Wait(3.1f);  // They stand, and the first shot is loosed.
    const auto parts = FightOnScreen();
    Vec2 raiders{0};
    int standing = 0;
    for (const auto& [part, rect] : parts) {
      EXPECT_TRUE(inView(rect)) << part << " lies at " << rect.origin.x << ", " << rect.origin.y
                                << " to " << rect.Max().x << ", " << rect.Max().y;
      if (part.find("/raid/raider/") != std::string::npos) {
        raiders += rect.Centre();
        ++standing;
      }
    }
    // The sum of the centres is divided by five below, so the mean is right only with exactly five
    // raiders.
    ASSERT_EQ(standing, 5);
    // The loop above would also pass if a side were not drawn at all, so each must have at least
    // one part.
    for (const char* side : {"/tower/", "/stockade/info/", "/stockade/sign/", "raidersSign"}) {
      EXPECT_TRUE(std::ranges::any_of(parts, [side](const auto& part) {
        return part.first.find(side) != std::string::npos;
      })) << side;
    }

    // The arrow is not among the fight's parts, so it is looked up in a survey of its own, with no
    // game time passing in between.
    const auto survey = Survey();
    const auto arrow = std::ranges::find_if(survey, [](const Placed& placed) {
      return placed.object->Path().ends_with("alarm/arrow_rightPicture");
    });
    ASSERT_NE(arrow, survey.end());
    const Vec2 towards = raiders / 5.f - Bounds(arrow->toScreen, arrow->rect).Centre();
    // The dot product of two unit vectors is the cosine of the angle between them; 0.98 allows
    // about 11 degrees.
    EXPECT_GT(glm::dot(glm::normalize(arrow->toScreen.xAxis), glm::normalize(towards)), 0.98f)
        << "the banner's arrow points at the raiders";
  }
}

TEST_F(CampaignPlay, ALostRaidCostsWhatItShowsAndRaidsGoOnAfterEveryWindowAndTheMap) {
  SavedGame saved = Defended(1, 900);
  // Without this hut, its place offers the build panel that is opened further down.
  saved.huts.erase("meatHut");
  saved.Launch(game);
  ASSERT_EQ(AwaitRaidResult(), "FailPopup");
  EXPECT_THAT(Texts("FailPopup"), Contains("Plundered!"));
  const float loss = std::stof(Texts("FailPopup/frame/tally/woodCounter").at(0));
  game.Tap("FailPopup/continue");
  EXPECT_GT(loss, 0);
  // Exactly the loss that the window showed: if it said 90, then 810 must be left.
  EXPECT_EQ(Stock("wood"), 900 - loss);

  // Unlike a raid's result, these windows close at a tap beside them. Each must be the only one up
  // and leave nothing behind.
  for (const auto& [opener, window] : {std::pair{"woodHut/info", "InfoPanel"},
                                       {"meatHut/build", "BuildPanel"},
                                       {"hud/market", "MarketPanel"},
                                       {"hud/settings", "SettingsPanel"},
                                       {"hud/rating", "RatingPanel"}}) {
    game.Tap(opener);
    game.Wait(0.5f);
    EXPECT_EQ(Windows(), Json{window});
    game.Touch({20, 400});
    EXPECT_THAT(Windows(), IsEmpty()) << "a tap on the dimming closes " << window;
  }
  // The seventh window loaded crowds out the oldest hidden one, the first result's.
  game.Tap("hud/rating");
  game.Wait(1);
  game.Tap("RatingPanel/edit");
  // The window on top is listed first.
  EXPECT_EQ(Windows(), (Json{"NameEditor", "RatingPanel"}));
  // Enter closes the editor, and the touch then closes the panel beneath it.
  game.Press(Key::enter);
  game.Touch({20, 400});
  EXPECT_THAT(Windows(), IsEmpty());
  Visit("Norrup");
  GoHome();
  EXPECT_EQ(AwaitRaidResult(), "FailPopup");
  EXPECT_EQ(game.State()["raids"]["count"], 2);

  // A new copy of the window was shown, and its answer must start the next raid as well.
  game.Tap("FailPopup/continue");
  EXPECT_EQ(AwaitRaidResult(), "FailPopup");
  EXPECT_EQ(game.State()["raids"]["count"], 3);
}

// With empty stocks there is nothing to plunder, so the lost raid gives fish instead of taking
// goods.
TEST_F(CampaignPlay, RaidersWhoFindNothingLeaveTheirLunch) {
  Defended(1, 0).Launch(game);
  ASSERT_EQ(AwaitRaidResult(), "FailPopup");
  EXPECT_THAT(Texts("FailPopup"), Contains("Nothing to take"));
  const float gift = std::stof(Texts("FailPopup/frame/tally/fishCounter").at(0));
  game.Tap("FailPopup/continue");
  // Without this check, a gift of 0 would match the empty stock below.
  EXPECT_GT(gift, 0);
  EXPECT_EQ(Stock("fish"), gift);
}

TEST_F(CampaignPlay, WorkWaitsUnderTheMapAndGoesOnAfterItWithTheCameraFree) {
  Defended(1, 0).Launch(game);
  const auto filling = [this] { return game.State()["huts"]["woodHut"]["filling"].get<float>(); };
  Visit("Ilvoro");
  // Read while the map is open; the wait that follows must not change it by even a fraction.
  const float paused = filling();
  game.Wait(3);
  EXPECT_EQ(filling(), paused);
  GoHome();
  game.Wait(3);
  EXPECT_GT(filling(), paused);

  // Closing in first gives the camera room to move sideways.
  game.Pinch(2);
  const Json camera = game.State()["camera"];
  // Dragging 200 to the left moves the view to the right, so the camera's x must grow.
  game.Drag({640, 360}, {440, 360});
  EXPECT_GT(game.State()["camera"][0], camera[0]);
}

TEST_F(CampaignPlay, GoodsFromTheMarketAndAnUpgradeAreHandedIn) {
  SavedGame saved = Defended(1, 0);
  saved.stock["wood"] = saved.stock["stone"] = saved.stock["fish"] = 900;
  saved.huts["fishHut"] = 4;
  saved.stock["leather"] = saved.stock["iron"] = saved.stock["meat"] = 900;
  SetProgress(saved, "Oskirra", 1);
  saved.Launch(game);
  for (const char* neighbour : {"Oskirra", "Norrup"}) {
    Visit(neighbour);
    game.Tap("DiplomacyPanel/take");
    // A mission that is under way can't be taken a second time.
    EXPECT_FALSE(game.CanTap("DiplomacyPanel/take"));
    GoHome();
  }

  game.Tap("hud/market");
  game.Tap("MarketPanel/iron");
  game.Tap("MarketPanel/berries");
  // The slider at its end offers all 900 iron, which buys 450 berries, one for two.
  game.Slide("MarketPanel/amount", 1);
  game.Tap("MarketPanel/exchange");
  EXPECT_EQ(Stock("iron"), 0);
  EXPECT_EQ(Stock("berries"), 450);
  game.Tap("MarketPanel/close");
  Visit("Oskirra");
  EXPECT_THAT(Texts("DiplomacyPanel"), Contains("40 / 100"));
  // The visit itself hands in the goods: 450 - 20 = 430 berries, and trust goes from 20 to 40.
  EXPECT_EQ(Stock("berries"), 430);
  GoHome();

  game.Tap("fishHut/info");
  // This upgrade is what Norrup's mission asks for; the next visit counts it, raises trust from 0
  // to 20 and offers another mission.
  game.Tap("InfoPanel/capacity/buy");
  game.Tap("InfoPanel/close");
  Visit("Norrup");
  EXPECT_EQ(Trust("Norrup"), 20);
  EXPECT_TRUE(game.CanTap("DiplomacyPanel/take"));
}

TEST_F(CampaignPlay, TheFifthUnionAndNoEarlierOneBringsTheFinish) {
  const std::vector<std::string> neighbours{"Oskirra", "Tanuvek", "Ilvoro", "Norrup", "Saqterin"};
  SavedGame saved = Defended(1, 0);
  // Five missions bring each neighbour to 100 trust, with which the union can be tapped straight
  // away.
  for (const auto& neighbour : neighbours) SetProgress(saved, neighbour, 5);
  saved.Launch(game);
  game.Tap("hud/map");
  for (const auto& neighbour : neighbours) {
    // Checked before each union, so it shows that the one before closed its panel and brought no
    // finish; the last check comes after the fourth.
    EXPECT_THAT(Windows(), IsEmpty());
    game.Tap("region/" + neighbour);
    game.Tap("DiplomacyPanel/union");
    EXPECT_EQ(game.State()["neighbours"][neighbour]["ours"], true);
  }
  game.Wait(1.5f);
  EXPECT_THAT(Texts("FinishPanel"), Contains(HasSubstr("one banner")));
  game.Tap("FinishPanel/close");
  game.Tap("region/close");
  // Game time must run at its normal pace again once the finish and the map are closed.
  EXPECT_EQ(game.State()["timeScale"], 1);
}

}  // namespace
}  // namespace yarl
