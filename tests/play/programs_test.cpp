#include <algorithm>
#include <csignal>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "play/play_test.h"
#include "support/child_process.h"

namespace yarl {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The two programs as they were built, each in a process of its own.
class ProgramsTest : public PlayTest {
 public:
  /// The display's libraries keep memory to the end, which is not the game's leak.
  ChildProcess StartGame(const VirtualDisplay& display) const {
    return ChildProcess({"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy",
                         "ASAN_OPTIONS=detect_leaks=0", GAME_PROGRAM, "--profile", profile.path(),
                         "--lang", "en"});
  }
};

TEST_F(ProgramsTest, TheGameSaysInOneLineThatThereIsNoDisplay) {
  for (const char* driver : {"--unset=SDL_VIDEODRIVER", "SDL_VIDEODRIVER=offscreen"}) {
    ChildProcess program({"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", driver,
                          "ASAN_OPTIONS=detect_leaks=0", GAME_PROGRAM, "--profile",
                          profile.path()});
    ASSERT_TRUE(Eventually([&] { return program.HasEnded(); }));
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Errors(), testing::MatchesRegex("[^\n]*no display[^\n]*playtest\n"));
  }
}

TEST_F(ProgramsTest, ASecondCopyOnAProfileSaysSoAndLeaves) {
  game.Launch();
  for (const char* name : {GAME_PROGRAM, PLAYTEST_PROGRAM}) {
    ChildProcess second({name, "--profile", profile.path()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("another copy"));
  }
}

TEST_F(ProgramsTest, PlaytestAnswersLineByLineAndReportsFailureInItsStatus) {
  const std::filesystem::path shot = data.path() / "a shot.png";
  const std::vector<std::string> command{PLAYTEST_PROGRAM, "--profile", profile.path(), "--now",
                                         "2026-03-31T23:00:00"};
  ChildProcess good(command, "state\nwait 1\nshot " + shot.string() + "\nkill\nunheard\n");
  EXPECT_EQ(good.Wait(), 0) << good.Output() << good.Errors();
  EXPECT_EQ(std::ranges::count(good.Output(), '\n'), 4);
  EXPECT_THAT(ReadFile(shot), StartsWith("\x89PNG"));

  EXPECT_EQ(ChildProcess(command, "tap nothing\nwait 1\n").Wait(), 1);
  EXPECT_EQ(ChildProcess({PLAYTEST_PROGRAM, "--now", "2026-02-30T00:00:00"}).Wait(), 2);
}

TEST_F(ProgramsTest, TheGameTakesARealClickAndQuitsCleanlyOnSigterm) {
  const VirtualDisplay display;
  ChildProcess program = StartGame(display);
  ASSERT_TRUE(
      display.Do("search --sync --onlyvisible --name Yarlstead mousemove --window %1 640 360 sleep "
                 "2 click 1"));
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
}

}  // namespace
}  // namespace yarl
