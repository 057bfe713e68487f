#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "engine/storage/stores.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/player.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "stress/stress_test.h"

namespace yarl::Stress {
namespace {

constexpr std::array kFiles{"saveData.txt", "preferences.json", "leaderboard.json"};
/// With a few to spare.
constexpr int kCallsOfASave = 40;

/// A copy of the running game saves over and over until it is killed. No frame is stepped, so the
/// bytes of a save follow from its number, and this process can write them again to compare.
class KillTest : public StressTest {
 public:
  /// Saves as for a pause, with the number in several parts of each file.
  static void Save(int number) {
    ResourceControl::ChangeResourcesNumber(ResourceName::wood, static_cast<float>(number));
    *AttackManager::attacksCount = number;
    Player::Instance().name = std::to_string(number);
    Preferences::SetInt("number", number);
    World::Current().AnnouncePause(true);
    Preferences::Save();
  }

  Files FilesOf(int number) const {
    Save(number);
    return ReadFolder(profile.path());
  }

  /// Answers with the number of the last save that the copy finished.
  static int KillACopyThatSavesOnFrom(int number, int systemCalls) {
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t copy = fork();
    if (copy < 0) throw std::runtime_error("no fork");
    close(pipe[copy == 0 ? 0 : 1]);
    if (copy == 0) SaveForEver(number, pipe[1]);

    LetRun(copy, systemCalls);
    kill(copy, SIGKILL);
    const int status = Await(copy);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(pipe[0], &number, sizeof number) > 0) continue;
    close(pipe[0]);
    return number;
  }

 private:
  /// Or until nobody listens.
  [[noreturn]] static void SaveForEver(int number, int report) noexcept {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || raise(SIGSTOP) != 0)
      _exit(EXIT_FAILURE);
    do {
      Save(++number);
    } while (write(report, &number, sizeof number) > 0);
    _exit(EXIT_FAILURE);
  }

  /// A kill at a random time would all but never fall between the opening of a file and its
  /// writing, so the copy is stepped there. It stops as it enters a call and as it leaves it.
  static void LetRun(pid_t copy, int systemCalls) {
    for (int stops = 0;; ++stops) {
      if (!WIFSTOPPED(Await(copy))) throw std::runtime_error("the copy cannot be traced");
      if (stops == 2 * systemCalls) return;
      ptrace(PTRACE_SYSCALL, copy, nullptr, nullptr);
    }
  }

  static int Await(pid_t copy) {
    int status = 0;
    waitpid(copy, &status, 0);
    return status;
  }
};

TEST_F(KillTest, EveryFileLeftIsTheOldOrTheNewSave) {
  LaunchMidGame();
  int number = 0;
  int midWrite = 0;
  const int kills = Amount(kCallsOfASave, 500);
  int turn = Round() * kills;
  const std::size_t fileCount = FilesOf(number).size();
  Repeat("kills", kills, [&] {
    number = KillACopyThatSavesOnFrom(number, ++turn % kCallsOfASave);
    const Files left = ReadFolder(profile.path());
    midWrite += left.size() > fileCount ? 1 : 0;
    const Files next = FilesOf(number + 1);
    const Files old = FilesOf(number);
    EXPECT_EQ(old.size(), fileCount) << "what a kill leaves behind piles up";
    for (const char* file : kFiles) {
      ASSERT_NE(old.at(file), next.at(file));
      EXPECT_THAT(left.at(file), testing::AnyOf(old.at(file), next.at(file))) << file;
    }
  });
  Tally("kills in the middle of a write", midWrite);
}

}  // namespace
}  // namespace yarl::Stress
