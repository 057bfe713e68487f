/*
 * Builds a scene with a defence, one raider and the manager of attacks, and checks when raids
 * come, how fights end and what their results cost or pay. SetUp() fixes the odds, the share of a
 * robbery and the raiders' strength before the scene is built, so that outcomes follow from the
 * numbers. A test starts the cycle by erecting the leather hut, waits for a result and ends its
 * window, which lets the next cooldown begin.
 */
#include "campaign_fixture.h"
#include "screens/windows/raids/raid_result.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/huts/security_hut_control.h"
#include "settlement/economy/huts/security_hut_view.h"
#include "settlement/economy/stock/resource_counters.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/raids/red.h"

namespace yarl {
namespace {

using enum ResourceName;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands for the windows that are shrunk while a result is open; BuildRaids() names its type in
// hidingPopups.
class ShrinkingWindow : public PopupControl<ShrinkingWindow> {};

Ref<ResourceCounterControl> AddCounter(Object& window, ResourceName resource) {
  auto& counter = AddPart<ResourceCounterControl>(window);
  counter.resName = resource;
  counter.numberText = AddPart<Text>(counter.object());
  return counter;
}

Object& MakeDefeatWindow(Object& canvas) {
  BareWindow<FailPopupControl, FailPopupView, FailPopupModel> window(canvas);
  window.view.robberyWindow = window.object.AddChild("robbery");
  window.view.mercyWindow = window.object.AddChild("mercy");
  window.view.robberyButton = AddPart<Button>(*window.view.robberyWindow);
  window.view.mercyButton = AddPart<Button>(*window.view.mercyWindow);
  // Tests reach these by index, 0 for wood and 1 for fish. Iron has no counter but is robbed all
  // the same.
  window.control.resourceCounters = {AddCounter(window.object, wood),
                                     AddCounter(window.object, fish)};
  return window.object;
}

Object& MakeVictoryWindow(Object& canvas) {
  BareWindow<SuccessPopupControl, SuccessPopupView, SuccessPopupModel> window(canvas);
  window.view.continueButton = AddPart<Button>(window.object);
  window.view.closeButtons = {AddPart<Button>(window.object)};
  return window.object;
}

template <class Control, class View>
View& AddHut(Object& parent, Ref<Control>& control) {
  auto& view = AddPart<View>(parent);
  view.buildButton = AddPart<Button>(view.object());
  view.infoButton = AddPart<Button>(view.object());
  control = view.object().template Add<Control>();
  return view;
}

class RaidTest : public CampaignTest {
 public:
  static constexpr float kCooldown = 10;
  /// Long enough for a cooldown and a fight of one exchange.
  static constexpr float kShortRaid = kCooldown + 4.5f;

  void SetUp() override {
    LaunchCampaign();
    AddTemplate<FailPopupControl>(MakeDefeatWindow);
    AddTemplate<SuccessPopupControl>(MakeVictoryWindow);
    *AttackManager::attackCooldown = kCooldown;
    *AttackManager::attackProbability = 101;
    *AttackManager::minPercentage = *AttackManager::maxPercentage = 10;
    for (const ResourceName resource : kStocks) SetStock(resource, 0);
    SetRaiders(1, 1);
    Build([this](Object& raids) { BuildRaids(raids); });
  }

  void BuildRaids(Object& raids) {
    auto& defence = raids.Add<SettlementManager>();
    AddHut<TowerHutControl, TowerHutView>(raids, defence.towerControl);
    AddHut<StockadeHutControl, StockadeHutView>(raids, defence.stockadeControl).healthSlider =
        AddPart<Slider>(raids);
    raider = raids.AddChild("raider");
    raider->Add<Animator>();
    raider->Add<RedView>();
    raider->Add<RedModel>().finishPosition = {-50, 20};
    auto& reds = raids.Add<RedsManager>();
    reds.reds = {raider->Add<RedControl>()};
    reds.healthSlider = AddPart<Slider>(raids);
    auto& manager = raids.Add<AttackManager>();
    manager.reds = reds;
    manager.settlement = defence;
    manager.hidingPopups = {typeid(ShrinkingWindow)};
  }

  // With the growth coefficients at 0 the raiders have just these values, whatever the level of
  // the chief's hut.
  static void SetRaiders(float damage, float health) {
    *RedsManager::damageBase = damage;
    *RedsManager::healthBase = health;
    *RedsManager::damageCoeff = *RedsManager::healthCoeff = 0;
  }

  // Marks the hut as built and raises the event by hand, so no price is paid. The model has to
  // change first, for listeners that read it.
  static void Erect(HutName hut) {
    HutModelsDictionary::GetDecorativeHutModel(hut).isBuilt = true;
    DecorativeHutControl::hutBuilt->Raise();
  }

  void WinARaid() {
    SetRaiders(1, 0);
    Erect(HutName::leatherHut);
    Wait(kShortRaid);
    ASSERT_TRUE(SuccessPopupControl::IfLoaded());
  }

  static auto& Defeat() { return FailPopupControl::IfLoaded()->object().Get<FailPopupView>(); }
  static auto& Victory() {
    return SuccessPopupControl::IfLoaded()->object().Get<SuccessPopupView>();
  }

  Ref<Object> raider;
};

TEST_F(RaidTest, BeginsWithTheLeatherHutAndWaitsForEachAnswer) {
  Erect(HutName::woodHut);
  Wait(3 * kCooldown);
  EXPECT_EQ(*AttackManager::attacksCount, 0);

  Erect(HutName::leatherHut);
  Wait(kCooldown / 2);
  // A further hut in mid-cooldown must not start the wait anew: the raider stands in place by 13.2
  // seconds, where a fresh cooldown would only end at 15.
  Erect(HutName::ironHut);
  Wait(kCooldown / 2 + 3.2f);
  EXPECT_EQ(raider->transform.anchoredPosition, Vec2(-50, 20));
  EXPECT_TRUE(raider->Get<Animator>().GetBool("isShooting"));
  Wait(5 * kCooldown);
  EXPECT_EQ(*AttackManager::attacksCount, 1);
  EXPECT_FALSE(raider->Get<Animator>().GetBool("isAlive"));

  *AttackManager::attackProbability = 0;
  Defeat().mercyButton->onClick.Raise();
  // Three cooldowns pass without an attack, and the half puts the change of odds between two
  // rolls. The next roll then attacks.
  Wait(3.5f * kCooldown);
  EXPECT_EQ(*AttackManager::attacksCount, 1);
  *AttackManager::attackProbability = 101;
  Wait(kCooldown);
  EXPECT_EQ(*AttackManager::attacksCount, 2);
}

TEST_F(RaidTest, AFightBetweenEqualsIsWonAndCountsItsExchanges) {
  std::vector<int> exchanges;
  const auto heard =
      AttackManager::attackReflected->Subscribe([&](int n) { exchanges.push_back(n); });
  Erect(HutName::tower);
  Erect(HutName::stockade);
  // A quarter of the stockade's strength as damage and four times the tower's as health make both
  // sides fall in the fourth exchange. The tie goes to the defence.
  SetRaiders(HutModelsDictionary::GetStockadeHutModel().currSecurityParameter() / 4,
             HutModelsDictionary::GetTowerHutModel().currSecurityParameter() * 4);
  HutModelsDictionary::GetYarlHutModel().SetRateLevel(3);
  Erect(HutName::leatherHut);
  // 10 of cooldown, 3 of approach and a second for each of four exchanges make 17, so nothing is
  // heard at 16.9 and the result is there at 17.2.
  Wait(kCooldown + 3 + 3.9f);
  EXPECT_THAT(exchanges, IsEmpty());
  Wait(0.3f);
  EXPECT_THAT(exchanges, ElementsAre(4));

  Victory().continueButton->onClick.Raise();
  // Three times the 50 that a victory pays at the first level, as the chief's rate level is 3.
  EXPECT_EQ(Stock(influence), 150);
  EXPECT_EQ(ResourceControl::InfluenceFromReds(), 150);
}

TEST_F(RaidTest, ARobberyRoundsToEvenAndTakesNoStockBelowZero) {
  SetStock(wood, 15);
  SetStock(fish, 5);
  SetStock(iron, 1000);
  Erect(HutName::leatherHut);
  Wait(kShortRaid);
  // A tenth of 15 is 1.5 and goes to 2; a tenth of 5 is 0.5 and goes to 0, so the fish counter is
  // hidden.
  const auto& counters = FailPopupControl::IfLoaded()->resourceCounters;
  EXPECT_EQ(counters[0]->numberText->text, "2");
  EXPECT_EQ(counters[0]->numberText->colour, counters[0]->alertColor);
  EXPECT_FALSE(counters[1]->object().IsActive());
  EXPECT_EQ(Defeat().mercyWindow->transform.scale, Vec2(0));

  // The robbery was reckoned from 1000 iron, so it claims 100 and has to stop at 0, not at -70.
  // The second press takes nothing: wood ends at 13, not 11.
  SetStock(iron, 30);
  Defeat().robberyButton->onClick.Raise();
  Defeat().robberyButton->onClick.Raise();
  EXPECT_THAT((std::array{Stock(wood), Stock(fish), Stock(iron)}), ElementsAre(13, 5, 0));
}

TEST_F(RaidTest, RaidersWhoFindNothingLeaveAGift) {
  // A tenth of 4 rounds to 0, so there is nothing to rob and the mercy window is offered instead.
  SetStock(wood, 4);
  Erect(HutName::leatherHut);
  Wait(kShortRaid);
  EXPECT_EQ(Defeat().robberyWindow->transform.scale, Vec2(0));
  Defeat().mercyButton->onClick.Raise();
  EXPECT_THAT((std::array{Stock(wood), Stock(fish), Stock(meat)}), ElementsAre(4, 50, 50));
}

TEST_F(RaidTest, EachResultIsPaidOnceAndTheCycleGoesOnHoweverItsWindowEnds) {
  const auto press = [] { Victory().continueButton->onClick.Raise(); };
  const std::vector<std::function<void()>> endings{
      [&] { press(), press(); },
      [] { Victory().closeButtons[0]->onClick.Raise(); },
      [] { PopupManager::UnloadAllPopup(); },
      [] { Victory().object().Destroy(); },
      [&] { press(), CrowdOutWindows(); },
  };
  WinARaid();
  for (int raids = 1; const auto& end : endings) {
    SCOPED_TRACE(raids);
    end();
    Wait(kShortRaid);
    // The next result is already open but not yet paid, so the total covers only the endings so
    // far. The count of raids won is one ahead, hence the increment inside the check.
    EXPECT_EQ(Stock(influence), 50 * raids);
    ASSERT_EQ(*AttackManager::reflectedAttacksCount, ++raids);
  }
}

TEST_F(RaidTest, QuittingOverAResultKeepsItAndTheCounters) {
  WinARaid();
  LaunchCampaign();
  // No button was pressed: leaving the game has to pay the 50 by itself.
  EXPECT_EQ(Stock(influence), 50);
  EXPECT_EQ(*AttackManager::attacksCount, 1);
  EXPECT_EQ(*AttackManager::reflectedAttacksCount, 1);

  SaveManager::Instance().DeleteProgress();
  SaveManager::Instance().Reload();
  EXPECT_EQ(*AttackManager::reflectedAttacksCount, 0);
}

TEST_F(RaidTest, AShrunkWindowComesBackEvenIfItWasHiddenMeanwhile) {
  const Ref window = LoadBare<ShrinkingWindow>();
  window->Show();
  WinARaid();
  EXPECT_EQ(window->object().transform.scale, Vec2(0));
  window->Hide();
  Victory().continueButton->onClick.Raise();
  EXPECT_EQ(window->object().transform.scale, Vec2(1));
}

TEST_F(RaidTest, AFightInWhichNobodyCanBeHurtEnds) {
  // No damage meets a stockade, and no tower meets 100 health, so no exchange can change anything.
  // The fight has to be called a defeat, or it would go on for ever.
  SetRaiders(0, 100);
  Erect(HutName::stockade);
  Erect(HutName::leatherHut);
  Wait(kShortRaid);
  EXPECT_TRUE(FailPopupControl::IfLoaded());
}

TEST_F(RaidTest, RaidersGrowWithTheChiefsHut) {
  *RedsManager::damageCoeff = 10;
  *RedsManager::healthCoeff = 100;
  HutModelsDictionary::GetYarlHutModel().SetRateLevel(5);
  const auto& reds = *Scenes::FindFirst<RedsManager>();
  // The base of 1 and three times the coefficient of 10.
  EXPECT_EQ(reds.currentDamage(), 31);
  EXPECT_EQ(reds.maxHealth(), -99);
}

}  // namespace
}  // namespace yarl
