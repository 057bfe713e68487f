/*
 * Has a bot play the campaign once and holds its report to limits on time, waits, influence and
 * raids, then checks prices, hall capacity and mission speeches on the game's own models.
 * PlayCampaign is handed a game that has not been launched, while the balance tests launch it
 * themselves and wait for it before they touch the models.
 */
#include <cmath>
#include <set>

#include <fmt/core.h>

#include "pace/bot.h"
#include "play/play_test.h"
#include "settlement/balance/object_keys.h"
#include "settlement/balance/words.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Optional;

constexpr float kMinute = 60;
constexpr float kHour = 60 * kMinute;

/// The placeholders by which a speech names all that its mission asks for.
std::vector<std::string> Placeholders(const MissionModel& mission) {
  if (mission.missionType == MissionType::level) return {"levelNumber"};
  if (mission.missionType == MissionType::attack) return {"attackNumber"};
  std::vector<std::string> names;
  // Any type but level and attack is taken for a resource mission; the cast to a reference throws
  // std::bad_cast if it is not one. A resource string of "wood" gives "woodNumber".
  for (const auto& goal : dynamic_cast<const ResourceMissionModel&>(mission).resources) {
    names.push_back(ObjectKeys::GetResString(goal.resource) + "Number");
  }
  return names;
}

using WholeCampaign = PlayTest;
using ShippedBalance = PlayTest;

TEST_F(WholeCampaign, KeepsItsPaceWithoutVideos) {
  const PaceReport report = PlayCampaign(game);
  SCOPED_TRACE(report.ToText());

  // Optional also fails on an empty value, so a milestone that was never reached does not pass for
  // a quick one.
  EXPECT_THAT(report.tutorialOver, Optional(Le(3 * kMinute)));
  EXPECT_THAT(report.allHutsBuilt, Optional(Le(30 * kMinute)));
  EXPECT_THAT(report.finished, Optional(AllOf(Ge(2 * kHour), Le(4 * kHour))));
  EXPECT_LE(report.longestEarlyWait.seconds, 3 * kMinute);
  EXPECT_GE(report.shortestStore, 4 * kHour);
  // At most a quarter may stay unspent: of 400 earned, 100.
  EXPECT_LE(report.influenceLeft, report.influenceEarned / 4);

  ASSERT_FALSE(report.raids.empty());
  EXPECT_TRUE(report.raids.front().won);
  EXPECT_LT(report.RaidsWon(), std::ssize(report.raids)) << "defences that lag must cost a raid";
  EXPECT_LE(report.LongestFight(), 20);

  EXPECT_THAT(game.TakeLog(LogType::Error), IsEmpty());
  EXPECT_THAT(game.TakeLog(LogType::Warning), IsEmpty()) << "a missing word is a warning";
}

TEST_F(ShippedBalance, EveryStockIsInSomePriceAndSettlersComeWhole) {
  game.Launch();
  game.WaitForGame();
  // Put in beforehand, so that it need not occur in a price. The comparison below is exact both
  // ways: a stock in no price fails, and so does a price in something outside kStocks.
  std::set<ResourceName> used{ResourceName::place};
  for (const auto& [name, hut] : *DecorativeHutModel::allHuts) {
    for (const ResourceAmounts& price : {hut.buildPriceDic, hut.upgradePriceBase,
                                         hut.upgradeRatePriceBase, hut.upgradeCapacityPriceBase}) {
      for (const auto& part : price) used.insert(part.resource);
    }
  }
  EXPECT_THAT(used, testing::UnorderedElementsAreArray(kStocks));

  YarlHutModel& hall = HutModelsDictionary::GetYarlHutModel();
  // Free places are what the hall holds less the people already living there.
  EXPECT_EQ(ResourceControl::GetResourceNumber(ResourceName::place),
            hall.CurrentCapacity() - ResourceControl::PopulationOfSettlement());
  EXPECT_FALSE(hall.GetUpgradePrice(UpgradeType::capacity).Find(ResourceName::population))
      << "a full hall without free settlers could never grow";
  for (int level = 1; level <= 12; ++level) {
    // Changes the live model, so the checks on the hall as launched have to come first.
    hall.SetCapacityLevel(level);
    EXPECT_EQ(hall.CurrentCapacity(), std::floor(hall.CurrentCapacity())) << level;
  }
}

TEST_F(ShippedBalance, EverySpeechNamesWhatItsMissionAsksForInEveryLanguage) {
  using enum SystemLanguage;
  for (const SystemLanguage language : {English, German, Russian}) {
    game.options.language = language;
    game.Relaunch();
    game.WaitForGame();
    for (const SettlementName name : redsSettlements) {
      auto& neighbour = SettlementModelsDictionary::GetRedsSettlementModel(name);
      // A reference to the model's own counter: raising it is what makes NextMission move on to
      // the following mission.
      for (int& done = neighbour.completedMissions; done < 5; ++done) {
        const auto mission = neighbour.NextMission();
        // Missions are counted from 1 in the keys, so settlement 2 with none completed reads
        // "campaign2_mission1".
        const std::string speech =
            Words::Get(fmt::format("campaign{}_mission{}", neighbour.settlementNumber, done + 1));
        for (const auto& placeholder : Placeholders(*mission)) {
          EXPECT_THAT(speech, HasSubstr(placeholder));
        }
        // All placeholders end in "Number", so finding that word after filling means one was left
        // unfilled.
        EXPECT_THAT(mission->FillSpeech(speech), testing::Not(HasSubstr("Number")));
      }
    }
  }
}

}  // namespace
}  // namespace yarl
