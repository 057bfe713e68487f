/*
 * Plays the village through its buttons: tests press, wait and then read the stock, the labels and
 * the models. Play starts a village, Build puts up a hut without touching the stock, and waiting
 * drives production, which comes in steps of a whole second. Most expected figures follow from a
 * few values: 100 of a resource at the start, 60 wood for the wood hut, and a store of 10 that
 * fills by 2.25 a second. Later tests add rewards for videos, which arrive when the video is
 * closed and have to find the right hut.
 */
#include <cmath>

#include "engine/core/json.h"
#include "engine/motion/animator.h"
#include "engine/storage/stores.h"
#include "engine/ui/canvas.h"
#include "screens/audio/xu_sound.h"
#include "screens/flow/map_manager.h"
#include "screens/windows/huts/upgrade_popup.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/huts/producing_hut_control.h"
#include "settlement/economy/huts/security_hut_control.h"
#include "settlement/economy/stock/resource_counters.h"
#include "settlement/economy/village.h"

namespace yarl {
namespace {

using enum ResourceName;
using HutModelsDictionary::GetBuildStatus;
using HutModelsDictionary::GetCapacityLevel;
using HutModelsDictionary::GetRateLevel;
using testing::ElementsAre;

// Looks the hut up on every call, so it still works after a reload has replaced the object.
ProducingHutControl& WoodHut() { return VillageTest::At<ProducingHutControl>("woodHut"); }

using StockTest = VillageTest;

TEST_F(StockTest, APriceIsPaidWholeOrNotAtAll) {
  Play();
  // There is enough wood but half a stone too little, so the wood must not be taken either.
  EXPECT_FALSE(ResourceControl::TrySpendResources({{wood, 10}, {stone, 100.5f}}));
  EXPECT_EQ(TextAt("bar/wood"), "100");
  // A negative part of a price costs nothing, and it must not be paid out as a gain: stone stays
  // at 100.
  EXPECT_TRUE(ResourceControl::TrySpendResources({{wood, 100}, {stone, -5}}));
  EXPECT_EQ(TextAt("bar/wood"), "0");
  EXPECT_EQ(Stock(stone), 100);
}

TEST_F(StockTest, OnlyPositiveAmountsAreAddedAndSettlersTakeUpRoom) {
  Play();
  std::vector<ResourceAmount> changes;
  const auto listening =
      ResourceControl::resourceNumberChanged->Subscribe([&](ResourceName resource, float amount) {
        changes.push_back({resource, amount});
      });
  // None of these three may raise an event. NaN needs care, as each ordered comparison with it is
  // false.
  for (const float amount : {0.f, -5.f, NAN}) ResourceControl::AddResources(wood, amount);
  // Spending a settler reports the population alone. Adding settlers reports the place they take
  // first and the population after it.
  ResourceControl::SpendResources(population, 1);
  ResourceControl::AddResources(population, 3);
  EXPECT_THAT(changes, ElementsAre(ResourceAmount{population, 3}, ResourceAmount{place, 5},
                                   ResourceAmount{population, 6}));
  EXPECT_EQ(TextAt("bar/population"), "6 (7)");
  EXPECT_EQ(TextAt("bar/place"), "8");
}

using HutTest = VillageTest;

TEST_F(HutTest, LevelsAndMultipliersMakeRatesAndPrices) {
  Play();
  ProducingHutModel& model = WoodHut().ModelProd();
  model.SetRateLevel(3);
  model.SetBoosterRate(1);
  // The rate doubles with each level: 2.25, 4.5, 9. A booster of 1 adds as much again, which makes
  // 18, and the next level 36.
  EXPECT_EQ(model.CurrentRate(), 18);
  EXPECT_EQ(model.NextRate(), 36);
  // The price doubles as well, from 10 at level 1 to 40 at level 3.
  EXPECT_EQ(model.GetUpgradePrice(UpgradeType::rate), (ResourceAmounts{{stone, 40}}));
  EXPECT_TRUE(model.GetUpgradePrice(UpgradeType::security).empty());
  EXPECT_TRUE(model.CheckLevel(3, false));
  EXPECT_FALSE(model.CheckLevel(3, true));
  EXPECT_EQ(HutModelsDictionary::GetProducingHutModel(HutName::yarlHut).NextRate(), 6);
  EXPECT_THROW(HutModelsDictionary::GetProducingHutModel(HutName::tower), std::invalid_argument);

  std::vector<int> stages;
  // A stage is the index of the look in use. Level 0 has none, hence -1. The second look comes
  // with level 3 and the third is in use at 5, after which further levels change nothing.
  for (const int level : {0, 1, 2, 3, 5, 25}) stages.push_back(WoodHut().GetCurrentStage(level));
  EXPECT_THAT(stages, ElementsAre(-1, 0, 0, 1, 2, 2));
}

TEST_F(HutTest, ABuiltHutFillsItsStoreAndStopsUntilItIsCollected) {
  Play();
  int fulls = 0;
  const auto listening = ProducingHutControl::storageFull->Subscribe([&] { ++fulls; });
  Press("woodHut/build");
  EXPECT_EQ(TextAt("Build/description"), "produces wood.");
  Press("Build/buy");
  EXPECT_TRUE(PopupControlBase::AllPopupsClosed());
  // A hut that was just built may play its sound; one restored by a reload may not.
  EXPECT_TRUE(At<AnimationSoundEffects>("woodHut/stage0").allowPlaySound);
  EXPECT_EQ(TextAt("woodHut/counter"), "0");

  // Four steps of 2.25 make 9. The next five would pass 10, so the store is capped there, and
  // being full is announced once.
  Wait(4);
  EXPECT_EQ(TextAt("woodHut/counter"), "+9");
  EXPECT_FALSE(Shows("woodHut/highlight"));
  Wait(5);
  EXPECT_EQ(TextAt("woodHut/counter"), "+10");
  EXPECT_EQ(At("woodHut/back").Size().x, 115);
  EXPECT_TRUE(Shows("woodHut/highlight"));
  EXPECT_EQ(fulls, 1);

  Press("woodHut/pickUp");
  // 100 less the 60 for the hut, plus the 10 collected.
  EXPECT_EQ(Stock(wood), 50);
  EXPECT_EQ(TextAt("woodHut/pickUp/message0"), "+10");
  Wait(2.1f);
  // Two whole seconds count and the remaining tenth doesn't, so the hut works again after having
  // stopped.
  EXPECT_EQ(WoodHut().Filling(), 4.5f);
  EXPECT_EQ(At("message0").LocalPosition(), Vec2(0, 100));
  EXPECT_EQ(At<CanvasGroup>("message0").alpha, 0);
}

TEST_F(HutTest, APickUpRoundsHalvesToEven) {
  Play();
  Build("woodHut");
  for (const auto& [filling, gain] : {std::pair{7.75f, 8.f}, {2.5f, 2}, {1.5f, 2}, {0.25f, 0}}) {
    const float before = Stock(wood);
    WoodHut().ChangeStorageFilling(filling);
    Press("woodHut/pickUp");
    EXPECT_EQ(Stock(wood) - before, gain);
    // The store keeps the difference, which may be negative: 7.75 pays out 8 and leaves -0.25.
    // Nothing is gained or lost over several pick-ups.
    EXPECT_EQ(WoodHut().Filling(), filling - gain);
  }
  EXPECT_EQ(TextAt("message0"), "+1");  // The third took the first again; the fourth sent none.
  // Labels cut the fraction off where the stock rounds it: 2.5 shows +2, and the 1.5 above shows
  // +1 though it paid 2.
  EXPECT_EQ(TextAt("message1"), "+2");
}

TEST_F(HutTest, ProductionGoesOnAfterTheRegionMapAndAfterAReload) {
  Play();
  Build("woodHut");
  Build("yarlHut");
  MapManager::Show();
  // The map stops time, so these three seconds produce nothing. The 1.5 s after it hold one step.
  Wait(3);
  MapManager::Hide();
  Wait(1.5f);
  EXPECT_EQ(WoodHut().Filling(), 2.25f);
  EXPECT_EQ(Stock(influence), 103.5f);

  Scenes::Load("loading");
  Step();
  StepIntoGameScene();
  EXPECT_EQ(TextAt("woodHut/counter"), "+2");
  EXPECT_FALSE(At<AnimationSoundEffects>("woodHut/stage0").allowPlaySound);
  // One step again, since the half second left before the reload isn't carried over. Influence has
  // no store and goes straight to the stock, 3.5 a step.
  Wait(1.5f);
  EXPECT_EQ(WoodHut().Filling(), 4.5f);
  EXPECT_EQ(Stock(influence), 107);
  EXPECT_EQ(TextAt("yarlHut/roof/influence"), "+3.5");
}

TEST_F(HutTest, AStoreThatIsStillFullAfterAnUpgradeCanStartAgainLater) {
  EditBalance([](Json& config) {
    // Edited before Play, which reads it. A factor of 1 keeps the capacity at 10, so the upgrade
    // below leaves the store full and production stopped.
    config["hutParameters"]["woodHut"]["producing"]["capacity"]["coeff"] = 1;
  });
  Play();
  Build("woodHut");
  Wait(6);
  WoodHut().CapacityUpgradeResult();
  // Emptying the store must start production again, although the upgrade found no room to do so.
  Press("woodHut/pickUp");
  Wait(1);
  EXPECT_EQ(WoodHut().Filling(), 2.25f);
}

TEST_F(HutTest, DefencesActOnlyOnceBuilt) {
  Play();
  const auto& tower = At<TowerHutControl>("tower");
  const auto& stockade = At<StockadeHutControl>("stockade");
  // Nothing is built yet, so both calls must pass without effect.
  tower.StartDefense();
  stockade.StartDefense();
  EXPECT_FALSE(Shows("stockade/health"));
  EXPECT_EQ(StockadeHutControl::currentHealth(), 0);

  Build("tower");
  Build("stockade");
  Press("stockade/info");
  // One upgrade, which is why the stockade enters the fight with the health of its second level.
  Press("Info/other/buy");
  tower.StartDefense();
  stockade.StartDefense();
  EXPECT_TRUE(At<Animator>("tower/stage0").GetBool("isShooting"));
  EXPECT_EQ(At<Slider>("stockade/health").value(), 14);
  tower.FinishDefense();
  stockade.FinishDefense();
  EXPECT_FALSE(At<Animator>("tower/stage0").GetBool("isAlive"));
  EXPECT_FALSE(Shows("stockade/health"));
}

using HutWindowTest = VillageTest;

TEST_F(HutWindowTest, UpgradesArePricedAnewAndOnlyCapacityChangesTheLook) {
  Play();
  Build("woodHut");
  Wait(6);
  Press("woodHut/info");
  EXPECT_EQ(TextAt("Info/rate/now"), "rate: 2.25");
  EXPECT_EQ(TextAt("Info/capacity/next"), "nextLevel: <color=#a0fe5cff> +10</color>");
  EXPECT_FALSE(Shows("Info/rate/wood") || Shows("Info/capacity/arrow") || Shows("Info/invite"));

  // The two cost 10 and 20, leaving 70 of 100, and the third is offered at 40 in the same window.
  Press("Info/rate/buy");
  Press("Info/rate/buy");
  EXPECT_EQ(Stock(stone), 70);
  EXPECT_EQ(TextAt("Info/rate/stone"), "40");
  EXPECT_TRUE(Shows("Info/full") && Shows("woodHut/stage0"));

  Press("Info/capacity/buy");
  EXPECT_EQ(TextAt("Info/filling"), "10 / 20");
  EXPECT_FALSE(Shows("Info/full"));
  // The arrow and preview appear when the next level brings a new look. Capacity is at 2 now and
  // the second look starts at 3, so they were hidden at level 1.
  EXPECT_TRUE(Shows("Info/capacity/arrow"));
  EXPECT_EQ(At("Info/capacity/preview/stage1").transform.scale, Vec2(0.5f));
  Press("Info/capacity/buy");
  // The old look has to be gone as soon as the new one is there, within the same frame.
  EXPECT_EQ(At("woodHut/place").children().size(), 1);
  EXPECT_TRUE(At<Animator>("woodHut/stage1").GetBool("isProducing"));
}

TEST_F(HutWindowTest, ItFollowsAndCollectsOnlyTheHutThatItShows) {
  Play();
  Build("woodHut");
  Wait(2);
  Build("stoneHut");
  Build("tower");
  Press("woodHut/info");
  Press("stoneHut/info");
  Wait(1);
  // A change in a hut that isn't shown must leave the window alone. It still has the 2.25 of the
  // stone hut, shown as 2.
  WoodHut().ChangeStorageFilling(10);
  EXPECT_EQ(TextAt("Info/filling"), "2 / 10");
  Press("Info/storage");
  EXPECT_EQ(Stock(stone), 102);
  EXPECT_EQ(Stock(wood), 100);

  Press("tower/info");
  // The window has moved on to the tower, so an upgrade of the wood hut must not bring back the
  // parts for a producing hut.
  WoodHut().RateUpgradeResult();
  EXPECT_EQ(TextAt("Info/other/now"), "damage: 10");
  EXPECT_TRUE(Shows("Info/other"));
  EXPECT_FALSE(Shows("Info/storage") || Shows("Info/rate") || Shows("Info/separator"));
}

TEST_F(HutWindowTest, SettlersComeForInfluenceWhileThereIsRoom) {
  Play();
  Build("yarlHut");
  Press("yarlHut/info");
  EXPECT_EQ(At("Info").Size().y, 600);
  EXPECT_FALSE(At<Button>("Info/storage").IsEnabled());
  // Five settlers come at 20 each, which uses up the 100 influence and raises 4 to 9. Room for
  // three is left, so the next offer is 3 for 60.
  Press("Info/invite");
  EXPECT_EQ(TextAt("Info/filling"), "9 / 12");
  EXPECT_EQ(TextAt("Info/invite"), "3 for 60");

  Press("Info/invite");
  EXPECT_EQ(TextAt("Info/invite/error"), "notEnough");
  EXPECT_EQ(Stock(population), 9);
  // 18 steps of 3.5 give 63. The refused invitation took nothing, so 3 are left after paying 60.
  Wait(18);
  Press("Info/invite");
  EXPECT_EQ(Stock(influence), 3);
  EXPECT_EQ(TextAt("Info/invite"), "0 for 0");
  EXPECT_TRUE(Shows("Info/full"));

  Press("Info/capacity/buy");
  EXPECT_EQ(Stock(place), 12);
  // There is room for twelve again, but no more than five are offered at a time.
  EXPECT_EQ(TextAt("Info/invite"), "5 for 100");
  EXPECT_FALSE(Shows("Info/full"));
}

TEST_F(HutWindowTest, TheUpgradeWindowShowsABlockForEachOffer) {
  Play();
  UpgradePopupControl::Instance()->ShowUpgradePopup(
      At<TowerHutControl>("tower").GetUpgradePurchases());
  Step();
  EXPECT_TRUE(Shows("Upgrade/first"));
  // The tower has a single upgrade, so the second block stays hidden.
  EXPECT_FALSE(Shows("Upgrade/second"));
  Press("Upgrade/fade");
  EXPECT_TRUE(PopupControlBase::AllPopupsClosed());
}

class PurchaseTest : public VillageTest {
 public:
  void OfferUnaffordableHut() {
    // One less than the hut costs.
    ResourceControl::ChangeResourcesNumber(wood, 59);
    Press("woodHut/build");
  }
};

TEST_F(PurchaseTest, ARefusalCostsNothingAndThePriceFollowsTheStock) {
  Play();
  OfferUnaffordableHut();
  const auto& counter = At<ResourceCounterControl>("Build/wood");
  EXPECT_EQ(counter.numberText->colour, counter.alertColor);
  Press("Build/buy");
  Wait(1);
  EXPECT_GT(At<Text>("Build/error").colour.a, 0.9f);
  EXPECT_EQ(Stock(wood), 59);
  EXPECT_FALSE(GetBuildStatus(HutName::woodHut));

  // A ready video takes the place of the buy button while the price can't be met, and one more
  // wood brings the button back.
  MakeVideoReady();
  EXPECT_FALSE(Shows("Build/buy"));
  ResourceControl::AddResources(wood, 1);
  Press("Build/buy");
  EXPECT_EQ(counter.numberText->colour, counter.defaultColor);
  EXPECT_TRUE(GetBuildStatus(HutName::woodHut));
}

TEST_F(PurchaseTest, AVideoIsOfferedAtOnceButOnlyByItsSwitchAndOutsideTheTutorial) {
  // Opens the offer with a video already waiting and checks that one of the two buttons is shown,
  // never both or neither.
  const auto offersVideo = [this] {
    MakeVideoReady();
    OfferUnaffordableHut();
    EXPECT_NE(Shows("Build/video"), Shows("Build/buy"));
    return Shows("Build/video");
  };
  Enter();
  EXPECT_FALSE(offersVideo());
  Play();
  EXPECT_TRUE(offersVideo());
  // The switch turned off, JSON of the wrong shape and text that isn't JSON: each leaves the
  // purchase without a video.
  for (const char* config :
       {R"({"offers": {"config": {"Rewards": {"video": false}}}})", "[1]", "?"}) {
    remoteConfig = config;
    Play();
    EXPECT_FALSE(offersVideo()) << config;
  }
}

TEST_F(PurchaseTest, OneVideoGrantsTheOneRewardThatItWasStartedFor) {
  Play();
  Build("woodHut");
  // With nothing to pay with, the upgrades are offered for a video.
  for (const auto resource : {stone, iron}) ResourceControl::ChangeResourcesNumber(resource, 0);
  MakeVideoReady();
  Press("woodHut/info");
  Press("woodHut/collector");  // No video comes of these two.
  Press("Info/capacity/video");
  Press("Info/rate/video");
  // Until a video starts, the latest request replaces those before it. Asking twice for the same
  // one still earns one reward.
  Press("Info/rate/video");
  StartVideo();
  Press("Info/capacity/video");  // Too late: the video is the rate's.
  // The reward must not depend on the window that asked for it, which is gone before the video
  // closes.
  PopupManagerSpace::PopupManager::UnloadAllPopup();
  Step();
  CloseVideo();
  // A second close finds the reward already given, so the rate ends at 2 and not at 3.
  CloseVideo();
  EXPECT_EQ(GetRateLevel(HutName::woodHut), 2);
  EXPECT_EQ(GetCapacityLevel(HutName::woodHut), 1);
  EXPECT_FALSE(Shows("woodHut/timer"));
  EXPECT_EQ(Stock(stone), 0);
}

TEST_F(PurchaseTest, AVideoThatOutlastsItsSceneGrantsNothing) {
  Play();
  MakeVideoReady();
  OfferUnaffordableHut();
  Press("Build/video");
  // The hut that asked goes with its scene, so the close that follows has nobody to reward and
  // must not build anything.
  Scenes::Load("loading");
  Step(3);
  CloseVideo();
  EXPECT_FALSE(GetBuildStatus(HutName::woodHut));
}

class CollectorTest : public VillageTest {
 public:
  // Leaves each test with the wood hut's collector just started. The button appears once a video
  // is ready, and pressing it twice still asks for one reward.
  CollectorTest() {
    Play();
    Build("woodHut");
    Build("stoneHut");
    EXPECT_FALSE(Shows("woodHut/collector"));
    MakeVideoReady();
    Press("woodHut/collector");
    Press("woodHut/collector");
    StartVideo();
    CloseVideo();
  }
};

TEST_F(CollectorTest, CollectsItsOwnHutForFiveMinutes) {
  EXPECT_EQ(TextAt("woodHut/timer"), "4:59");
  EXPECT_FALSE(Shows("woodHut/counter") || Shows("stoneHut/timer") || Shows("stoneHut/collector"));
  // 4:59 is 299 s, and 299 - 234 = 65. The next two waits bring the total to 299.5 s, when the
  // collector still runs, and then to 300 s, when it ends.
  Wait(234);
  EXPECT_EQ(TextAt("woodHut/timer"), "1:05");
  Wait(65.5f);
  EXPECT_TRUE(Shows("woodHut/timer"));
  Wait(0.5f);
  EXPECT_TRUE(Shows("woodHut/counter"));
  // 299 steps were collected. Fractions stay in the store between pick-ups, so the sum is rounded
  // once: 672.75 gives 673.
  EXPECT_EQ(Stock(wood), 100 + std::round(299 * 2.25f));
  EXPECT_EQ(Stock(stone), 100);
  Play();
  EXPECT_FALSE(Shows("woodHut/timer"));
}

TEST_F(CollectorTest, GoesOnAfterTheRegionMapAndStartsAfreshAfterARelaunch) {
  MapManager::Show();
  Step();
  MapManager::Hide();
  // Opening the map must not end the collector, and most of its time is then used up.
  Wait(286);
  Play();
  EXPECT_EQ(FileStore::GetInt("woodHutauto_collector_time"), 12);
  // However little was left, a relaunch grants the full five minutes again, and only to the hut
  // whose collector was running.
  EXPECT_EQ(TextAt("woodHut/timer"), "4:59");
  EXPECT_FALSE(Shows("stoneHut/timer"));
}

}  // namespace
}  // namespace yarl
