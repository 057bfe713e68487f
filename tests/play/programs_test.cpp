/*
 * Runs the built game and playtest programs as child processes and judges them from outside, by
 * exit status, output, saved files and the requests that reach a local server. Some tests also
 * play the game inside this process, either to occupy the profile or to prepare a save and find a
 * button. In the latter case it must quit before the program starts, because a profile admits one
 * copy at a time.
 */
#include <algorithm>
#include <csignal>

#include <fmt/core.h>

#include "play/play_test.h"
#include "playtest/targets.h"
#include "support/child_process.h"
#include "support/loopback_server.h"

namespace yarl {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The display's libraries keep memory to the end, which is not the game's leak.
constexpr const char* kIgnoreLeaks = "ASAN_OPTIONS=detect_leaks=0";

/// The two programs as they were built, each in a process of its own.
using ProgramsTest = PlayTest;

TEST_F(ProgramsTest, TheGameSaysInOneLineThatThereIsNoDisplay) {
  // With no driver named and with the offscreen one named, the program has to end in the same
  // single line.
  for (const char* driver : {"--unset=SDL_VIDEODRIVER", "SDL_VIDEODRIVER=offscreen"}) {
    ChildProcess program({"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", driver, kIgnoreLeaks,
                          GAME_PROGRAM, "--profile", profile.path()});
    ASSERT_TRUE(Eventually([&] { return program.HasEnded(); }));
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Errors(), testing::MatchesRegex("[^\n]*no display[^\n]*playtest\n"));
  }
}

TEST_F(ProgramsTest, ASecondCopyOnAProfileSaysSoAndLeaves) {
  // This copy holds the profile for the whole loop, so both programs come second.
  game.Launch();
  for (const char* name : {GAME_PROGRAM, PLAYTEST_PROGRAM}) {
    ChildProcess second({name, "--profile", profile.path()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("another copy"));
  }
}

TEST_F(ProgramsTest, PlaytestAnswersLineByLineAndReportsFailureInItsStatus) {
  // The space in the name checks that the shot command takes the rest of its line as the path.
  const std::filesystem::path shot = data.path() / "a shot.png";
  const std::vector<std::string> command{PLAYTEST_PROGRAM, "--profile", profile.path(), "--now",
                                         "2026-03-31T23:00:00"};
  ChildProcess good(command, "state\nwait 1\nshot " + shot.string() + "\nkill\nunheard\n");
  EXPECT_EQ(good.Wait(), 0) << good.Output() << good.Errors();
  // Five commands are sent and four answered: kill ends the program before it gets to the last.
  EXPECT_EQ(std::ranges::count(good.Output(), '\n'), 4);
  EXPECT_THAT(ReadFile(shot), StartsWith("\x89PNG"));

  // The failed tap decides the status, even though the wait after it can succeed. A date that does
  // not exist gives 2 instead.
  EXPECT_EQ(ChildProcess(command, "tap nothing\nwait 1\n").Wait(), 1);
  EXPECT_EQ(ChildProcess({PLAYTEST_PROGRAM, "--now", "2026-02-30T00:00:00"}).Wait(), 2);
}

TEST_F(ProgramsTest, TheGameAnswersARealClickAndQuitsCleanlyOnSigterm) {
  // A press of the rating button can be seen from outside: nothing else downloads the board.
  const LoopbackServer board([](const auto&) { return LoopbackServer::Reply{.body = "null"}; });
  const auto downloaded = [&] {
    return std::ranges::count(board.Requests(), "GET", &LoopbackServer::Request::method) > 0;
  };
  game.options.leaderboardUrl = board.Url();
  game.Launch();
  game.Follow();
  game.Relaunch();
  game.Wait(5);
  const glm::ivec2 button = FindTarget("hud/rating").point;
  game.Quit();
  // If the preparation had already fetched the board, a later download would prove nothing about
  // the click.
  ASSERT_FALSE(downloaded());
  const std::string saved = ReadFile(profile.path() / "saveData.txt");

  const VirtualDisplay display;
  ChildProcess program({"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", kIgnoreLeaks,
                        GAME_PROGRAM, "--profile", profile.path(), "--leaderboard", board.Url()});
  // The target's height is counted from the bottom and the pointer's from the top: in a window 768
  // high, 700 becomes 68.
  const std::string click =
      fmt::format("search --name Yarlstead mousemove --window %1 {} {} click 1 sleep 0.2", button.x,
                  game.options.size.y - button.y);
  // The click is repeated until the board is fetched, since the window may not be up at the first
  // try. A program that has ended stops the wait early.
  EXPECT_TRUE(
      Eventually([&] { return program.HasEnded() || (display.Do(click) && downloaded()); }));
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
  EXPECT_TRUE(downloaded());
  // Only a clean quit notes the time of leaving.
  EXPECT_TRUE(ReadFile(profile.path() / "saveData.txt") != saved);
}

TEST_F(ProgramsTest, ASignalCutsTheStartsWaitForTheConfigurationShort) {
  // Takes the request and never replies, which keeps the program waiting in its start.
  const LoopbackServer service([](const auto&) {
    return LoopbackServer::Reply{.delivery = LoopbackServer::Delivery::never};
  });
  std::string domain = service.Url();
  domain.pop_back();
  // Both domains lead to the same silent server, so the reserve cannot rescue the start.
  data.Write("app_config.json",
             fmt::format(R"({{"ovt": {{"main_ovt_domain": "{0}", "reserve_ovt_domain": "{0}"}}}})",
                         domain));
  const VirtualDisplay display;
  ChildProcess program({"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", kIgnoreLeaks,
                        GAME_PROGRAM, "--profile", profile.path(), "--data", data.path(),
                        "--verbose"});
  // The signal must fall within the wait, so it is held back until the request has arrived.
  ASSERT_TRUE(Eventually([&] { return program.HasEnded() || !service.Requests().empty(); }));
  const auto signalled = std::chrono::steady_clock::now();
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
  EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(5))
      << "the request would have waited 10 s";
  EXPECT_THAT(program.Errors(), testing::Not(HasSubstr("timeOut")));
  // After the signal the reserve domain is not tried, which would have made a second request.
  EXPECT_EQ(service.Requests().size(), 1U);
}

}  // namespace
}  // namespace yarl
