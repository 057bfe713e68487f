/*
 * Lets a monkey play from a new, a mid-game and a finished profile, with pauses, relaunches,
 * drawing and changes of network thrown in between its actions. Check follows each action and
 * counts the panels that open; the counts are tallied at the end of Play.
 */
#include "playtest/monkey.h"

#include <array>

#include "stress/stress_test.h"

namespace yarl::Stress {
namespace {

constexpr int kActionsInAll = 200'000;
constexpr int kProfiles = 3;
// A full run has 200'000 / 3 = 66'666 actions for a profile and so 166 returns on the way. The
// short run of 200 actions never gets to 400 and relies on the one return after the loop.
constexpr int kActionsBetweenWaysOut = 400;

/// The monkey plays while life goes on around it, and every so often must be able to go back to an
/// ordinary game.
class MonkeyTest : public StressTest {
 public:
  // The options are set here because the launch comes later, in the body of the test.
  MonkeyTest() {
    constexpr std::array<glm::ivec2, 3> kScreens{{{1280, 720}, {1024, 768}, {1560, 720}}};
    game.options.size = dice.Pick(kScreens);
    game.options.language = dice.Pick(
        std::array{SystemLanguage::English, SystemLanguage::German, SystemLanguage::Russian});
  }

  void Play() {
    Monkey monkey(game);
    int actions = 0;
    Repeat("monkey actions", Amount(200, kActionsInAll / kProfiles), [&] {
      monkey.Play(1);
      Interrupt();
      Check();
      if (++actions % kActionsBetweenWaysOut == 0) ExpectOrdinaryPlay();
    });
    if (!HasFailure()) ExpectOrdinaryPlay();
    for (const auto& [what, count] : seen_) Tally(what, count);
  }

 private:
  void Interrupt() {
    if (dice.OneIn(100)) Suspend();
    if (dice.OneIn(600)) Relaunch();
    if (dice.OneIn(800)) Draw();
    if (dice.OneIn(50)) {
      game.reachability = dice.OneIn(4) ? Reachability::none : Reachability::localNetwork;
    }
  }

  void Suspend() {
    game.Pause();
    game.Step(static_cast<int>(dice.Roll(30)));
    game.Resume();
    ++seen_["pauses"];
  }

  void Relaunch() {
    // Seconds that pass before the next launch: none, a minute and a half, an hour, 40 days, and a
    // clock set back by two hours.
    constexpr std::array kSecondsAway{0, 90, 3600, 86'400 * 40, -7200};
    // In one case of three the game is killed first, so the relaunch has to work with what was
    // already on disk.
    if (dice.OneIn(3)) game.Kill();
    game.Relaunch(dice.Pick(kSecondsAway));
    ++seen_["relaunches"];
  }

  void Draw() {
    Application::Current().Draw();
    ++seen_["frames drawn"];
  }

  void Check() {
    ExpectSound();
    EXPECT_THAT(game.TakeLog(LogType::Error), testing::IsEmpty());
    // Keeps the new set and gets the old one in one step. Only names missing from the old set
    // count, so a panel that stays open over ten actions is counted once.
    const auto before = std::exchange(showing_, Showing());
    for (const std::string& name : showing_) {
      if (!before.contains(name)) ++seen_["opened " + name];
    }
  }

  void ExpectOrdinaryPlay() {
    ExpectCameraMoves();
    ExpectRaidComes();
    Check();
    ++seen_["returns to ordinary play"];
  }

  std::set<std::string> showing_;
  std::map<std::string, int> seen_;
};

TEST_F(MonkeyTest, FromANewProfile) {
  game.Launch();
  Play();
}

TEST_F(MonkeyTest, FromAMidGameProfile) {
  LaunchMidGame();
  Play();
}

TEST_F(MonkeyTest, FromAFinishedProfile) {
  LaunchFinishedGame();
  ASSERT_THAT(Showing(), testing::Contains("FinishPanel"));
  Play();
}

}  // namespace
}  // namespace yarl::Stress
