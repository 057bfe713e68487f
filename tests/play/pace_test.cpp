#include "pace/bot.h"
#include "play/play_test.h"

namespace yarl {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Optional;

constexpr float kMinute = 60;
constexpr float kHour = 60 * kMinute;

using WholeCampaign = PlayTest;

TEST_F(WholeCampaign, KeepsItsPaceWithoutVideos) {
  const PaceReport report = PlayCampaign(game);
  SCOPED_TRACE(report.ToText());

  EXPECT_THAT(report.tutorialOver, Optional(Le(3 * kMinute)));
  EXPECT_THAT(report.allHutsBuilt, Optional(Le(30 * kMinute)));
  EXPECT_THAT(report.finished, Optional(AllOf(Ge(2 * kHour), Le(4 * kHour))));
  EXPECT_LE(report.longestEarlyWait.seconds, 3 * kMinute);
  EXPECT_GE(report.shortestStore, 4 * kHour);
  EXPECT_LE(report.influenceLeft, report.influenceEarned / 4);

  ASSERT_FALSE(report.raids.empty());
  EXPECT_TRUE(report.raids.front().won);
  EXPECT_LT(report.RaidsWon(), std::ssize(report.raids)) << "defences that lag must cost a raid";
  EXPECT_LE(report.LongestFight(), 20);

  EXPECT_THAT(game.TakeLog(LogType::Error), IsEmpty());
  EXPECT_THAT(game.TakeLog(LogType::Warning), IsEmpty()) << "a missing word is a warning";
}

}  // namespace
}  // namespace yarl
