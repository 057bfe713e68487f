/*
 * Tests the campaign's neighbours end to end: missions are drawn from JSON, taken, saved, reloaded
 * and handed in, trust leads to unions, and goods are traded. Model tests write a
 * reds_missions.json into the test's data folder, launch the campaign on it and then ask a
 * settlement model for its next mission. Window tests build bare windows and villages from parts,
 * raise button clicks and read back texts, sliders and stocks. Models, stocks and the player are
 * reached through static accessors, so a test must launch first and set stocks before the step
 * that reads them.
 */
#include <set>

#include <fmt/core.h>

#include "campaign_fixture.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/stores.h"
#include "screens/widgets/indicator.h"
#include "screens/windows/diplomacy/diplomacy_popup.h"
#include "screens/windows/diplomacy/finish_panel.h"
#include "screens/windows/market/market_popup.h"
#include "settlement/balance/data_node.h"
#include "settlement/balance/words.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_counters.h"
#include "settlement/neighbours/missions/missions_manager.h"
#include "settlement/neighbours/missions/reds_mission_parser.h"
#include "settlement/neighbours/player.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/settlement_control.h"
#include "settlement/neighbours/settlement_view.h"

namespace yarl {
namespace {

using enum ResourceName;
using enum SettlementName;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

// Returns a reference to the shared model, so writing trust or completedMissions through it
// changes what the windows and later calls see.
RedsSettlementModel& Neighbour(SettlementName name = Oskirra) {
  return SettlementModelsDictionary::GetRedsSettlementModel(name);
}

// Launches the campaign on a mission file supplied by the test. Since words come back as their
// keys, expected texts such as "noMissions0" show which key was looked up, whatever the language.
class MissionTest : public CampaignTest {
 public:
  /// Every word is its own key.
  void LaunchWith(const std::string& missions) {
    // The file has to be in place before the launch, so that the campaign started next works from
    // it.
    WriteFileAtomically(data.path() / "reds_missions.json", missions);
    LaunchCampaign();
    // One key gets a real sentence because its placeholders are needed to show that amounts are
    // filled in: with 120 wood and 1500 stone it becomes "120 and 1.5K".
    Words::SetSource([](std::string_view key) {
      return key == "campaign1_mission1" ? "woodNumber and stoneNumber" : std::string(key);
    });
  }

  // Pastes the entry in as plain text: 7 gives {"Oskirra": {"1": 7}}. An entry with unbalanced
  // braces therefore breaks the whole file, and Oskirra has no mission beyond the first.
  void LaunchWithFirstMission(const std::string& mission) {
    LaunchWith(R"({"Oskirra": {"1": )" + mission + "}}");
  }
};

// Saves and reloads each mission the way a restart would, then compares goal and completion, which
// also covers values drawn at random.
TEST_F(MissionTest, EveryShippedMissionCanBeTakenAndReadsBackAsItWasSaved) {
  LaunchCampaign();
  for (const SettlementName name : redsSettlements) {
    // The loop counter is the model's own field. NextMission picks the entry after the completed
    // ones, so counts 0 to 4 walk through missions 1 to 5.
    for (int& done = Neighbour(name).completedMissions; done < 5; ++done) {
      const auto mission = Neighbour(name).NextMission();
      ASSERT_TRUE(mission);
      const std::string saved = WriteJson(mission->ToJson());
      // In the mission file -1 asks for a drawn value. The save must hold the drawn number
      // instead, or loading would draw a different goal.
      EXPECT_THAT(saved, testing::Not(HasSubstr("-1")));
      const auto loaded = RedsSettlementModel::ParseMission(saved);
      EXPECT_EQ(loaded->GoalText(), mission->GoalText());
      EXPECT_EQ(loaded->IsCompleted(), mission->IsCompleted());
    }
  }
}

// A hutLevel of -1 is drawn relative to the hut's present level: from rate level 2, adding 3 to 5
// gives 5, 6 or 7.
TEST_F(MissionTest, ALevelMissionAsksForThreeToFiveMoreLevels) {
  LaunchWithFirstMission(
      R"({"type": "level", "hutName": "woodHut", "upgradeType": "rate", "hutLevel": -1})");
  auto& hut = HutModelsDictionary::GetProducingHutModel(HutName::woodHut);
  hut.SetRateLevel(2);
  std::set<int> levels;
  // NextMission neither stores the mission nor advances the count, so it can be drawn again and
  // again. If the three levels are equally likely, 60 draws miss one of them less than once in a
  // billion runs.
  for (int draw = 0; draw < 60; ++draw)
    levels.insert(Neighbour().NextMission()->ToJson()["hutLevel"].get<int>());
  EXPECT_THAT(levels, ElementsAre(5, 6, 7));

  // The hut still stands at rate level 2, so a goal of 3 is unmet until the level is raised below.
  const LevelMissionModel mission(Tanuvek, 2, HutName::woodHut, UpgradeType::rate, 3);
  EXPECT_EQ(mission.GoalText(), "upgrade: woodHut\ntype: rate\nlevel: 3");
  EXPECT_EQ(WriteJson(mission.ToJson()),
            R"({"settlement":"Tanuvek","number":2,"type":"level","hutName":"woodHut",)"
            R"("upgradeType":"rate","hutLevel":3})");
  EXPECT_FALSE(mission.IsCompleted());
  hut.SetRateLevel(3);
  EXPECT_TRUE(mission.IsCompleted());
}

// The three kinds of goal are settled differently on completion: wood is paid, population is
// merely required, and the 3 places come back as 3 settlers in the bonus. The place amount is
// given as a string to show that numbers in quotes are read too.
TEST_F(MissionTest, AResourceMissionTakesGoodsLeavesSettlersAndFillsPlaces) {
  LaunchWithFirstMission(
      R"({"type": "resource", "resources": {"population": 2, "place": "3", "wood": -1}})");
  // Set before the draw, because the amount asked depends on the stock: 50 wood must give 165 to
  // 300, which is 3.3 to 6 times as much.
  SetStock(wood, 50);
  const auto mission = Neighbour().NextMission();
  const float asked = dynamic_cast<ResourceMissionModel&>(*mission).resources.At(wood);
  EXPECT_THAT(asked, AllOf(Ge(165), Le(300)));
  // The amount is at most 300, so it is printed in full and not shortened as 1500 is to 1.5K.
  EXPECT_EQ(mission->GoalText(),
            "need\npopulation  2    place  3    wood  " + std::to_string(int(asked)) + "    ");
  EXPECT_EQ(mission->GetBonusText(), "+  influence  50\n+  population  3");
  EXPECT_FALSE(mission->IsCompleted());

  // One more than asked, so that paying leaves exactly 1 wood. Population goes from 2 to 5, as the
  // 2 required stay and 3 arrive, and influence from 0 to 50.
  SetStock(wood, asked + 1);
  SetStock(population, 2);
  SetStock(influence, 0);
  ASSERT_TRUE(mission->IsCompleted());
  mission->SetComplete();
  EXPECT_THAT((std::array{Stock(wood), Stock(population), Stock(influence)}),
              ElementsAre(1, 5, 50));
  EXPECT_EQ(Player::Instance().completedMissions, 1);
}

// With -1 the mission notes the attacks reflected so far when it is created. Taken at 2 with 3
// needed, it is done at 5: a count of 4 leaves 1 to go, and 9 shows 0, not a negative number.
TEST_F(MissionTest, AnAttackMissionCountsDownFromWhenItWasTaken) {
  LaunchWithFirstMission(
      R"({"type": "attack", "reflectedAttacks": -1, "needToReflectAttacks": 3})");
  *AttackManager::reflectedAttacksCount = 2;
  const auto mission = Neighbour().NextMission();
  *AttackManager::reflectedAttacksCount = 4;
  EXPECT_EQ(mission->FillSpeech("attackNumber to go"), "1 to go");
  EXPECT_FALSE(mission->IsCompleted());
  *AttackManager::reflectedAttacksCount = 9;
  EXPECT_TRUE(mission->IsCompleted());
  EXPECT_EQ(mission->GoalText(), "attacksNumber: 0");
}

// A bad entry must yield an empty mission and one error that names both the settlement and the
// fault, without an exception reaching the caller.
TEST_F(MissionTest, AFaultyEntryIsNamedAndGivesNoMission) {
  const std::pair<const char*, const char*> faults[] = {
      {"{", "parse error"},
      {"7", "no object"},
      {R"({"type": "quest"})", "quest"},
      {R"({"type": "attack", "needToReflectAttacks": 1.5})", "needToReflectAttacks"},
      {R"({"type": "resource", "resources": {"gold": 1}})", "gold"},
      {R"({"type": "level", "hutName": "tower", "upgradeType": "rate", "hutLevel": 2})",
       "upgradeType"},
  };
  // Every round relaunches with its own file and expects exactly one error. The first entry, a
  // lone brace, leaves the file one closing brace short, yet the message still has to name
  // Oskirra. For tower the blame falls on upgradeType, not on the hut's name.
  for (const auto& [entry, named] : faults) {
    LaunchWithFirstMission(entry);
    EXPECT_FALSE(Neighbour().NextMission());
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(AllOf(HasSubstr("Oskirra"), HasSubstr(named))));
  }
}

// Unlike NextMission, which logs a fault, CheckAllMissions throws a DataError whose message gives
// the path to the member, such as Oskirra.1.resources.gold.
TEST_F(MissionTest, TheWholeFileIsCheckedAtStartAndAFaultIsNamed) {
  LaunchCampaign();
  // Read before the checks below overwrite the file in the data folder. Each check copies this
  // value, so patches don't pile up.
  const Json shipped = ParseJson(Resources::Text("reds_missions", kShippedText).value());
  // In a merge patch null removes a member, an object is merged member by member, and anything
  // else replaces what was there. A patch can thus change one field and keep the shipped type and
  // other members of that entry.
  const auto check = [&](const char* patch) {
    Json missions = shipped;
    missions.merge_patch(ParseJson(patch));
    WriteFileAtomically(data.path() / "reds_missions.json", WriteJson(missions));
    Launch();
    RedsMissionParser::CheckAllMissions();
  };
  // What is missing gives no mission, and a goal of 0 or of nothing is met at once.
  for (const char* patch : {
           R"({"Norrup": null, "Ilvoro": 7, "Saqterin": {"2": null, "0": 5, "x": {"type": "y"}}})",
           R"({"Tanuvek": {"4": null, "5": null}, "Oskirra": {"2": {"type": null}}})",
           R"({"Oskirra": {"4": {"hutLevel": 0}, "3": {"reflectedAttacks": -7}}})",
           R"({"Oskirra": {"3": {"needToReflectAttacks": "0"}, "1": {"resources": null}}})",
       }) {
    // Printing the patch tells which of the four failed.
    EXPECT_NO_THROW(check(patch)) << patch;
  }
  // Covers unknown names, wrong kinds of value and numbers out of range: 1e39 is more than a float
  // holds and 1e10 more than a 32-bit int. Entry 7 brings its own type, while the patches to 1, 3
  // and 4 lean on the shipped one.
  for (const auto& [patch, member] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"({"Oskirra": {"1": {"type": "quest"}}})", "Oskirra.1.type"},
           {R"({"Oskirra": {"2": 5}})", "Oskirra.2"},
           {R"({"Oskirra": {"1": {"resources": {"gold": 1}}}})", "Oskirra.1.resources.gold"},
           {R"({"Oskirra": {"1": {"resources": {"nothing": 1}}}})", "Oskirra.1.resources.nothing"},
           {R"({"Oskirra": {"1": {"resources": {"stone": "1e39"}}}})", "Oskirra.1.resources.stone"},
           {R"({"Oskirra": {"4": {"hutName": "castle"}}})", "Oskirra.4.hutName"},
           {R"({"Oskirra": {"4": {"upgradeType": "security"}}})", "Oskirra.4.upgradeType"},
           {R"({"Oskirra": {"4": {"hutLevel": 5.5}}})", "Oskirra.4.hutLevel"},
           {R"({"Oskirra": {"3": {"reflectedAttacks": "many"}}})", "Oskirra.3.reflectedAttacks"},
           {R"({"Oskirra": {"7": {"type": "attack", "needToReflectAttacks": 1e10}}})",
            "Oskirra.7.needToReflectAttacks"},
       }) {
    // Matches just the file and member path, leaving the wording of the reason free to change.
    EXPECT_THAT([&] { check(patch); }, testing::ThrowsMessage<DataError>(testing::StartsWith(
                                           fmt::format("reds_missions.json: {}: ", member))));
  }
  // A parsed Json object can't hold the same key twice, so the repeated stone has to be inserted
  // into the written text. The 13 characters replaced are exactly the searched string, and the
  // search relies on WriteJson putting no spaces around the colon.
  std::string repeated = WriteJson(shipped);
  repeated.replace(repeated.find(R"("resources":{)"), 13, R"("resources":{"stone":1,)");
  WriteFileAtomically(data.path() / "reds_missions.json", repeated);
  Launch();
  EXPECT_THAT([] { RedsMissionParser::CheckAllMissions(); },
              testing::ThrowsMessage<DataError>(
                  "reds_missions.json: Oskirra.1.resources.stone: named twice"));
}

// Amounts are floats, and an overflow to infinity would be written to JSON as null, losing the
// goal. The draw is therefore capped at kMostAmount, which a full stock can still meet.
TEST_F(MissionTest, ADrawnAmountStaysWithinWhatAStockHolds) {
  LaunchWithFirstMission(R"({"type": "resource", "resources": {"stone": -1}})");
  constexpr float kMost = ResourceControl::kMostAmount;
  SetStock(stone, kMost * 0.95f);  // Any draw overflows.
  const auto mission = Neighbour().NextMission();
  EXPECT_EQ(dynamic_cast<ResourceMissionModel&>(*mission).resources.At(stone), kMost);
  EXPECT_EQ(mission->GoalText(), "need\nstone  340U    ");
  const std::string saved = WriteJson(mission->ToJson());
  EXPECT_THAT(saved, testing::Not(HasSubstr("null")));
  EXPECT_FALSE(mission->IsCompleted());

  // 0.95 of the maximum plus the whole maximum would overflow as well, so the stock must stop at
  // the cap. That equals the goal, and reaching it exactly counts as met.
  ResourceControl::AddResources(stone, kMost);
  EXPECT_EQ(Stock(stone), kMost);
  EXPECT_TRUE(RedsSettlementModel::ParseMission(saved)->IsCompleted());

  // A save from before could hold the overflowed amount as null, which is drawn again.
  SetStock(stone, 50);
  // Null is treated like -1: with 50 in stock the new amount falls between 165 and 300 again.
  const auto loaded = RedsSettlementModel::ParseMission(std::string(
      R"({"settlement":"Ilvoro","number":1,"type":"resource","resources":{"stone":null}})"));
  EXPECT_THAT(dynamic_cast<ResourceMissionModel&>(*loaded).resources.At(stone),
              AllOf(Ge(165), Le(300)));
}

// Launching a second time stands in for a restart: the models must come back from what was stored,
// and one damaged mission must not take trust, progress or other settlements with it.
TEST_F(MissionTest, TheCampaignSurvivesARestartAndAnUnreadableMissionCostsNothingElse) {
  LaunchCampaign();
  Player::Instance().name = "Ulf";
  Player::Instance().completedMissions = 4;
  for (const SettlementName name : {Oskirra, Tanuvek}) {
    Neighbour(name).trust = 40;
    // Two completed missions make the next one number 3, which the checks after the restart
    // expect.
    Neighbour(name).completedMissions = 2;
    Neighbour(name).SetCurrentMission(Neighbour(name).NextMission());
  }
  LaunchCampaign();
  // Written after the relaunch and before Tanuvek's model is first used, since that is when the
  // stored mission gets read. The text is cut off in the middle of a string, so it can't be
  // parsed.
  FileStore::SetString("TanuvekMission", R"({"type": "resou)");

  EXPECT_EQ(Player::Instance().name, "Ulf");
  EXPECT_EQ(Player::Instance().completedMissions, 4);
  EXPECT_EQ(Neighbour(Oskirra).CurrentMission()->missionNumber, 3);
  EXPECT_FALSE(Neighbour(Tanuvek).CurrentMission());
  EXPECT_EQ(Neighbour(Tanuvek).trust, 40);
  // The damaged mission isn't counted as done, so the same number 3 is on offer again.
  EXPECT_EQ(Neighbour(Tanuvek).NextMission()->missionNumber, 3);
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("Tanuvek")));
}

// With words returned as keys, the name shows its own making: one variant from 0 to 9 for each of
// three parts, joined by spaces.
TEST_F(MissionTest, ANewChiefIsNamedFromThreeParts) {
  LaunchWith("{}");
  EXPECT_THAT(Player::Instance().name,
              testing::MatchesRegex(
                  "yarl_name_part_0_[0-9] yarl_name_part_1_[0-9] yarl_name_part_2_[0-9]"));
}

// Builds the window with just the parts the view refers to. A part left out here would leave its
// reference unset when the view uses it.
Object& MakeDiplomacyWindow(Object& canvas) {
  BareWindow<DiplomacyPopupControl, DiplomacyPopupView> window(canvas);
  DiplomacyPopupView& view = window.view;
  for (auto* text : {&view.settlementText, &view.leaderText, &view.descriptionText, &view.goalText,
                     &view.takeButtonText}) {
    *text = AddPart<Text>(window.object);
  }
  view.portrait = AddPart<Image>(window.object);
  view.trustSlider = AddPart<Slider>(window.object);
  // Trust is shown on a scale to 100, the value at which a union can be offered.
  view.trustSlider->SetMaxValue(100);
  view.takeButton = AddPart<CustomButton>(window.object);
  view.offerButton = AddPart<CustomButton>(window.object);
  return window.object;
}

// Sets up the diplomacy window, the finish panel and a single Oskirra mission with fixed amounts,
// so that no goal depends on a draw.
class DiplomacyTest : public MissionTest {
 public:
  void SetUp() override {
    LaunchWithFirstMission(R"({"type": "resource", "resources": {"wood": 120, "stone": 1500}})");
    AddTemplate<DiplomacyPopupControl>(MakeDiplomacyWindow);
    LoadBare<FinishPanelControl, FinishPanelView>();
    // With game time stopped, the slider and the window's closing have to run on real time, or the
    // waits in these tests would change nothing.
    Time::SetScale(0);  // As on the region map.
  }

  // Builds a village with the parts its view needs. The name starts fully transparent, so an alpha
  // of 1 later proves that the view itself revealed it.
  static RedsSettlementView& AddVillage(SettlementName name) {
    const auto build = [=](Object& village) {
      village.Add<RedsSettlementControl>().settlementName = name;
      auto& view = village.Add<RedsSettlementView>();
      view.flagAnimator = AddPart<Animator>(village);
      view.nameText = AddPart<Text>(village);
      view.nameText->colour.a = 0;
      view.nameText->object().SetSize({100, 30});
      view.nameBack = village.AddChild("plate");
      view.indicator = AddPart<Indicator>(village);
      view.settlButton = AddPart<Button>(village);
    };
    return Build(build).Get<RedsSettlementView>();
  }

  // Opens the window as a player would, by clicking the village, and steps once before fetching
  // it. Visits share one window, so a reference from an earlier visit shows the latest village.
  DiplomacyPopupView& Visit(const RedsSettlementView& village) {
    village.settlButton->onClick.Raise();
    Step();
    return DiplomacyPopupControl::IfLoaded()->object().Get<DiplomacyPopupView>();
  }

  static void MeetTheGoal() {
    SetStock(wood, 120);
    SetStock(stone, 1500);
  }
};

// Follows one mission through its whole course. Opening the window with the goal met is what hands
// the mission in: the goods are paid, trust rises by 20, and the next neighbour starts asking for
// attention.
TEST_F(DiplomacyTest, AMissionIsTakenAndHandedInAndOpensTheNextNeighbour) {
  const auto& first = AddVillage(Oskirra);
  const auto& second = AddVillage(Tanuvek);
  EXPECT_EQ(first.currentAttentionsCount(), 1);
  EXPECT_EQ(second.currentAttentionsCount(), 0);

  auto& window = Visit(first);
  EXPECT_EQ(window.takeButtonText->text, "mission");
  window.takeButton->onClick.Raise();
  EXPECT_EQ(window.descriptionText->text, "     120 and 1.5K");
  EXPECT_FALSE(window.takeButton->object().IsActive());
  EXPECT_EQ(first.currentAttentionsCount(), 0);

  MeetTheGoal();
  Visit(first);
  EXPECT_EQ(window.descriptionText->text, "     missionComplete");
  EXPECT_EQ(window.goalText->text, "+  influence  50");
  EXPECT_EQ(Stock(stone), 0);
  EXPECT_EQ(second.currentAttentionsCount(), 1);
  // Halfway through the one-second climb from 0 to 20 the slider stands near 10. Visiting the
  // other village at that point must drop the climb, so after a further second it still shows that
  // village's 0.
  Wait(0.5f);
  EXPECT_NEAR(window.trustSlider->value(), 10, 1);
  Visit(second);
  Wait(1);
  EXPECT_EQ(window.trustSlider->value(), 0);

  Visit(first).takeButton->onClick.Raise();  // The file has no second mission.
  EXPECT_EQ(window.descriptionText->text, "     noMissions0");
  // No wait is needed here: without a reward to animate, the slider shows the stored 20 straight
  // away.
  EXPECT_EQ(window.trustSlider->value(), 20);
  EXPECT_EQ(first.nameBack->Size().y, 40);
  EXPECT_EQ(first.nameText->colour.a, 1);
}

TEST_F(DiplomacyTest, OnlyTheFifthUnionEndsTheCampaign) {
  for (const SettlementName name : redsSettlements) Neighbour(name).trust = 100;
  // Oskirra begins one mission short: handing it in during its visit adds 20 and lifts 80 to 100,
  // so an offer must also open up right after a reward.
  Neighbour().trust = 80;
  Neighbour().SetCurrentMission(Neighbour().NextMission());
  MeetTheGoal();
  for (const SettlementName name : redsSettlements) {
    // Checked at the start of each round, hence after none to four unions. The panel may appear
    // only once the loop has ended.
    EXPECT_FALSE(FinishPanelControl::Instance()->isVisible());
    const auto& village = AddVillage(name);
    auto& window = Visit(village);
    Wait(1);
    EXPECT_EQ(window.trustSlider->value(), 100);
    ASSERT_TRUE(window.offerButton->object().IsActive());
    window.offerButton->onClick.Raise();
    EXPECT_FALSE(DiplomacyPopupControl::Instance()->isVisible());
    Wait(1);
    EXPECT_TRUE(village.flagAnimator->GetBool("isOurs"));
    // A settlement that has joined can still be visited but must not be offered a union again.
    EXPECT_FALSE(Visit(village).offerButton->object().IsActive());
  }
  EXPECT_TRUE(FinishPanelControl::Instance()->isVisible());
}

// The marker has to react to stock changes themselves: no step is run between setting a stock and
// checking the icon. The badge counts what awaits the player, so it reads 1 for a mission on
// offer, 0 while it is under way and 1 once it can be handed in.
TEST_F(DiplomacyTest, AMarkerFollowsItsMissionAtOnce) {
  const Object& hud = Build([](Object& object) {
    auto& marker = object.Add<MissionControl>();
    marker.iconImage = AddPart<Image>(object);
    marker.goalText = AddPart<Text>(object);
    auto& manager = object.Add<MissionsManager>();
    manager.missionControls = {marker};
    manager.notificationsIndicator = AddPart<Indicator>(object);
    manager.notificationsIndicator->numberText = AddPart<Text>(object, "badge");
  });
  const Image& icon = *hud.Get<MissionControl>().iconImage;
  const Text& badge = hud.Find("badge")->Get<Text>();
  const auto& village = AddVillage(Oskirra);
  Step();
  EXPECT_FALSE(icon.object().IsActive());
  EXPECT_EQ(badge.text, "1");

  Visit(village).takeButton->onClick.Raise();
  EXPECT_TRUE(icon.object().IsActive());
  EXPECT_EQ(icon.colour.a, 0.6f);
  EXPECT_EQ(badge.text, "0");
  MeetTheGoal();
  EXPECT_EQ(icon.colour.a, 1);
  EXPECT_EQ(badge.text, "1");
  // One wood short of 120 is enough to dim the icon again, so completion is judged anew and not
  // remembered.
  SetStock(wood, 119);
  EXPECT_EQ(icon.colour.a, 0.6f);

  MeetTheGoal();
  Visit(village);
  EXPECT_FALSE(icon.object().IsActive());
}

// Shared by the plain counters and the toggles, which both carry a resource, an icon and a number.
template <class Counter>
Counter& AddCounter(Object& window, ResourceName resource) {
  auto& counter = AddPart<Counter>(window);
  counter.resourceName = resource;
  counter.resourceIcon = AddPart<Image>(counter.object());
  counter.resourceNumber = AddPart<Text>(counter.object());
  return counter;
}

// Each side has a toggle group of its own, so choosing what to give leaves the choice of what to
// receive alone. The toggles are named after their resource, which is how MarketTest::Choose finds
// them.
std::vector<Ref<ResourceToggle>> AddSide(Object& window,
                                         const std::vector<ResourceName>& resources) {
  auto& group = AddPart<ToggleGroup>(window);
  std::vector<Ref<ResourceToggle>> side;
  for (const ResourceName resource : resources) {
    auto& counter = AddCounter<ResourceToggle>(window, resource);
    counter.resourceToggle = AddPart<Toggle>(counter.object(), ObjectKeys::GetResString(resource));
    counter.resourceToggle->group = group;
    side.emplace_back(counter);
  }
  return side;
}

Object& MakeMarketWindow(Object& canvas) {
  BareWindow<MarketPopupControl, MarketPopupView, MarketPopupModel> window(canvas);
  window.view.exchangeButton = AddPart<Button>(window.object);
  window.view.exchangeSlider = AddPart<Slider>(window.object);
  window.control.ourResourceToggles = AddSide(window.object, {wood, stone, leather, iron});
  window.control.nativeResourceToggles = AddSide(window.object, {trinkets, berries});
  // Wood is just a starting value for both counters. The one on the neighbours' side has no wood
  // toggle beside it.
  window.control.ourResourceCounter = AddCounter<ResourceCounterNew>(window.object, wood);
  window.control.nativeResourceCounter = AddCounter<ResourceCounterNew>(window.object, wood);
  return window.object;
}

class MarketTest : public CampaignTest {
 public:
  // The template must be registered before Instance is called, as the window is built from it.
  void SetUp() override {
    LaunchCampaign();
    AddTemplate<MarketPopupControl>(MakeMarketWindow);
    market = MarketPopupControl::Instance();
    view = market->object().Get<MarketPopupView>();
  }

  void Choose(ResourceName resource) const {
    market->object().Find(ObjectKeys::GetResString(resource))->Get<Toggle>().SetOn(true);
  }

  Ref<MarketPopupControl> market;
  Ref<MarketPopupView> view;
};

// The course is a divisor that shrinks as trust grows: wood costs 10 for 1 at trust 0 and still at
// 19, but 9 for 1 at 20, so 90 wood buys 10 berries. Other goods have their own course, such as 2
// for 1 for leather at trust 0.
TEST_F(MarketTest, TheCourseFollowsTheResourceAndTheProducersTrust) {
  struct Trade {
    ResourceName given;
    int trust;
    float amount;
    float received;
  };
  const Trade trades[] = {{wood, 0, 7, 0.7f},    {wood, 19, 100, 10},    {wood, 20, 90, 10},
                          {leather, 0, 100, 50}, {stone, 100, 12.5f, 6}, {iron, 140, 10, 10}};
  // Chosen once, outside the loop: the choice has to survive both reopening the window and
  // changing the given resource.
  Choose(berries);
  for (const auto& [given, trust, amount, received] : trades) {
    Neighbour(Tanuvek).trust = trust;
    SetStock(given, 100);
    SetStock(berries, 0);
    market->Show();
    Choose(given);
    view->exchangeSlider->SetValue(amount);
    view->exchangeButton->onClick.Raise();
    EXPECT_EQ(Stock(berries), received);
    // Whole units are traded: 12.5 on the slider spends 12 stone, which at 2 for 1 gives 6 berries
    // and leaves 88.
    EXPECT_EQ(Stock(given), 100 - std::floor(amount));
    EXPECT_EQ(view->exchangeSlider->value(), 0);
  }
}

// Nothing is chosen here, so the first toggle of each side applies: wood is given and trinkets are
// received.
TEST_F(MarketTest, NeverSpendsMoreThanTheStock) {
  Slider& slider = *view->exchangeSlider;
  SetStock(wood, 7.6f);
  market->Show();
  slider.SetValue(7.6f);
  view->exchangeButton->onClick.Raise();
  // The slider's 7.6 is rounded down to 7, leaving a remainder of 0.6 that float subtraction hits
  // only approximately.
  EXPECT_NEAR(Stock(wood), 0.6f, 1e-5);

  market->Hide();
  SetStock(wood, 500);
  market->Show();
  EXPECT_EQ(slider.maxValue(), 500);
  slider.SetValue(500);
  SetStock(trinkets, 0);
  // The stock shrinks while the slider is still set to 500. The exchange must go by the 400 that
  // are left, which at 10 for 1 gives 40 trinkets and brings wood to 0, not below.
  ResourceControl::SpendResources(wood, 100);  // A robbery.
  EXPECT_EQ(market->ourResourceCounter->resourceNumber->text, "400");
  view->exchangeButton->onClick.Raise();
  EXPECT_EQ(Stock(wood), 0);
  EXPECT_EQ(Stock(trinkets), 40);
}

}  // namespace
}  // namespace yarl
