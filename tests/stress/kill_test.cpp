#include <fcntl.h>
#include <sys/inotify.h>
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
  int KillACopyThatSavesOnFrom(int number) {
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const int watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, profile.path().c_str(), IN_CREATE | IN_MODIFY | IN_MOVE | IN_DELETE);
    const pid_t copy = fork();
    if (copy < 0) throw std::runtime_error("no fork");
    close(pipe[copy == 0 ? 0 : 1]);
    if (copy == 0) SaveForEver(number, pipe[1]);

    AwaitChanges(watch, 1 + dice.Roll(20));
    kill(copy, SIGKILL);
    int status = 0;
    waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(pipe[0], &number, sizeof number) > 0) continue;
    close(pipe[0]);
    close(watch);
    return number;
  }

 private:
  /// Or until nobody listens.
  [[noreturn]] static void SaveForEver(int number, int report) noexcept {
    do {
      Save(++number);
    } while (write(report, &number, sizeof number) > 0);
    _exit(EXIT_FAILURE);
  }

  /// A kill at a random time would seldom find a file open, so it follows a change of one.
  static void AwaitChanges(int watch, std::size_t count) {
    std::array<char, 4096> changes{};
    while (count > 0 && read(watch, changes.data(), changes.size()) > 0) --count;
  }
};

TEST_F(KillTest, EveryFileLeftIsTheOldOrTheNewSave) {
  LaunchMidGame();
  int number = 0;
  int midWrite = 0;
  const std::size_t fileCount = FilesOf(number).size();
  Repeat("kills", Amount(10, 500), [&] {
    number = KillACopyThatSavesOnFrom(number);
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
