/*
 * Tests the command line and its defaults, the device identifier and the leaderboard that are kept
 * as files in a profile folder, and the mouse wheel that is turned into a pinch of two fingers.
 * The tests of files work in temporary folders, and see whether something was stored by building a
 * second object on the same folder. `PlantOddFiles` serves both the identifier and the
 * leaderboard: it puts a link or a pipe where the file belongs and then runs the caller's check.
 */
#include <sys/stat.h>

#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/desktop/wheel_pinch.h"
#include "support/temp_folder.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

TEST(CommandLineTest, ReadsEverySetting) {
  const TempFolder data;
  const std::vector<const char*> words{
      "game",    "--profile", "new/folder", "--data",        data.path().c_str(), "--size",
      "800x600", "--lang",    "RU",         "--leaderboard", "http://[::1]:9000", "--verbose"};
  CommandLine commandLine("game", "");
  ASSERT_EQ(commandLine.Parse(static_cast<int>(words.size()), words.data()), std::nullopt);
  const Options& options = commandLine.options();
  EXPECT_EQ(options.profile, "new/folder");
  EXPECT_EQ(options.data, data.path());
  EXPECT_EQ(options.size, glm::ivec2(800, 600));
  EXPECT_EQ(options.language, SystemLanguage::Russian);
  EXPECT_EQ(options.leaderboardUrl, "http://[::1]:9000");
  EXPECT_TRUE(options.verbose);
}

TEST(CommandLineTest, TakesScreensUpToTheTallestAndWidest) {
  // The longer side may be at most 2.5 times the shorter. 8192 / 3277 is 2.4998, while 3276 would
  // already give 2.5006.
  for (const char* size : {"200x500", "500x200", "8192x3277", "3277x8192", "8192x8192"}) {
    const std::array words{"game", "--size", size};
    CommandLine commandLine("game", "");
    EXPECT_EQ(commandLine.Parse(3, words.data()), std::nullopt) << size;
  }
}

TEST(CommandLineTest, NamesABadSettingAndShowsTheUsage) {
  // 200x501 is just past the ratio of 2.5 that the test above allows. Among the leaderboard
  // addresses, a host that merely begins like a local one, or has a local name before an `@`, does
  // not count as local.
  const std::vector<std::pair<const char*, const char*>> bad{
      {"--size", "800"},
      {"--size", "0x600"},
      {"--size", "800x600x600"},
      {"--size", "99999x600"},
      {"--size", "200x501"},
      {"--size", "501x200"},
      {"--lang", "../en"},
      {"--data", "/no/such/folder"},
      {"--profile", "/dev/null"},
      {"--leaderboard", "file:///etc"},
      {"--leaderboard", "http://example.org/"},
      {"--leaderboard", "http://127.0.0.1.example.org/"},
      {"--leaderboard", "http://localhost@example.org/"},
      {"--leaderboard", "https://example.org/?a=b"},
      {"--unheard-of", "1"},
  };
  for (const auto& [name, value] : bad) {
    const std::array words{"game", name, value};
    testing::internal::CaptureStderr();
    EXPECT_EQ(CommandLine("game", "").Parse(3, words.data()), CommandLine::kUsageError) << value;
    // Fetching the text also ends the capture, which must happen before the next round begins
    // another.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr(value), HasSubstr("Usage:")));
  }
}

TEST(OptionsTest, DefaultsFollowTheEnvironment) {
  const auto check = [] {
    setenv("HOME", "/home/ulf", 1);
    // A relative path is not accepted here, so the profile falls back to the folder under `HOME`.
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    // Empty counts as unset. `LC_MESSAGES` then outranks `LANG`, which makes the language German
    // and not Russian.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "de_AT.UTF-8@euro", 1);
    setenv("LANG", "ru_RU.UTF-8", 1);
    const Options options = Options::Defaults();
    std::cerr << options.profile.string();
    // The parent sees the profile through stderr and the language through the exit status. `_Exit`
    // leaves without running the clean-up of the test program that the child was made from.
    std::_Exit(options.language == SystemLanguage::German ? 0 : 1);
  };
  // In a process of its own, whose environment no other test shares.
  EXPECT_EXIT(check(), testing::ExitedWithCode(0), "^/home/ulf/.local/share/yarlstead$");
}

TEST(DesktopDeviceTest, TheIdentifierBelongsToTheProfile) {
  const TempFolder one;
  const TempFolder other;
  const auto identifier = [](const TempFolder& profile) {
    return DesktopDevice({.profile = profile.path()}).uniqueIdentifier;
  };
  // The second device reads what the first has stored.
  EXPECT_EQ(identifier(one), identifier(one));
  EXPECT_NE(identifier(one), identifier(other));
  // Text of the wrong shape is not passed on: a new identifier of 36 characters takes its place.
  one.Write("device_id.txt", "../../../../../../../../../../others");
  EXPECT_THAT(identifier(one), testing::MatchesRegex("[0-9a-f-]{36}"));
  EndRun();
}

/// Puts each kind of thing that is not a plain file in the place of a file that the game keeps,
/// and has `use` run on the profile. A link leads to a file that holds `theirs`. Each must be set
/// aside as it is, and nothing read through it.
void PlantOddFiles(const std::string& name, const std::string& theirs,
                   const std::function<void(const fs::path&)>& use) {
  const TempFolder profile;
  const TempFolder outside;
  outside.Write("theirs", theirs);
  const auto file = profile.path() / name;
  using enum fs::file_type;
  // Both would mislead a plain read: a link delivers the text of another file, and opening a pipe
  // that nobody writes to waits for ever.
  const std::vector<std::pair<fs::file_type, std::function<void()>>> odd{
      {symlink, [&] { fs::create_symlink(outside.path() / "theirs", file); }},
      {fifo, [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
  };
  std::string aside = file.string() + ".unreadable";
  // The first round expects the name to end in `.unreadable`. That name is then taken, so the
  // second expects `.unreadable2`.
  for (int number = 2; const auto& [type, plant] : odd) {
    SCOPED_TRACE(aside);
    // Clears what `use` wrote in the round before. In the first round there is nothing to remove,
    // which is no error.
    fs::remove(file);
    plant();
    use(profile.path());
    // `symlink_status` does not follow a link, so this shows that the link itself was moved and
    // not the file behind it.
    EXPECT_EQ(fs::symlink_status(aside).type(), type);
    aside = fmt::format("{}.unreadable{}", file.string(), number++);
  }
  EXPECT_EQ(ReadFile(outside.path() / "theirs"), theirs);
}

TEST(DesktopDeviceTest, AnOddFileInPlaceOfTheIdentifierIsSetAside) {
  // A well-formed identifier, which would be accepted if the link were followed.
  const std::string theirs = "0123abcd-0123-abcd-0123-0123456789ab";
  PlantOddFiles("device_id.txt", theirs, [&](const fs::path& profile) {
    const std::string mine = DesktopDevice({.profile = profile}).uniqueIdentifier;
    EXPECT_NE(mine, theirs);
    // The new identifier was stored in a plain file, where a second device finds it.
    EXPECT_EQ(DesktopDevice({.profile = profile}).uniqueIdentifier, mine);
  });
  EndRun();
}

TEST(LocalLeaderboardTest, AnOddFileInPlaceOfTheBoardIsSetAside) {
  const HttpRequest download{.url = std::string(LocalLeaderboard::kRoot) + "users.json"};
  // The content is valid, so a board that read it through the link would answer with it instead of
  // `null`.
  PlantOddFiles("leaderboard.json", R"({"theirs": {"name": "Ulf"}})", [&](const fs::path& profile) {
    EXPECT_EQ(LocalLeaderboard(profile)(download).body, "null");
  });
  EndRun();
}

TEST(LocalLeaderboardTest, TheBoardReadsBackTheLongestNameThatItTakes) {
  const TempFolder profile;
  const std::string root(LocalLeaderboard::kRoot);
  const LocalLeaderboard board(profile.path());
  // Nine million letters of two bytes each.
  std::string name;
  for (int letter = 0; letter < 9'000'000; ++letter) name += "ä";
  const HttpReply stored = board({.method = "PUT",
                                  .url = root + "users/me.json",
                                  .body = WriteJson({{"name", name}, {"rating", 1}})});
  EXPECT_EQ(stored.status, 200);
  // The board must be able to read as much as it agrees to store. Otherwise its own file would be
  // set aside at the next request, and the names in it would be gone.
  const Json listed = ParseJson(board({.url = root + "users.json"}).body);
  EXPECT_EQ(Member(Member(listed, "me"), "name"), name);
  EXPECT_FALSE(fs::exists(profile.path() / "leaderboard.json.unreadable"));
  EndRun();
}

TEST(WheelPinchTest, EachNotchSpreadsTheFingersByAFifthOverSeveralFrames) {
  for (const float notches : {1.f, -3.f, 8.f}) {
    WheelPinch wheel(1);
    wheel.Turn(notches);
    std::vector<InputEvent> events;
    for (int frame = 0; frame < 60; ++frame) wheel.Step(events);
    const auto touch = [&](std::size_t i) { return std::get<TouchEvent>(events.at(i)); };
    // The two fingers' events lie side by side, so `i` has to name the first of a pair.
    const auto gap = [&](std::size_t i) { return touch(i + 1).position.y - touch(i).position.y; };

    ASSERT_GT(events.size(), 8);
    EXPECT_EQ(touch(0).phase, TouchPhase::began);
    EXPECT_EQ(touch(events.size() - 1).phase, TouchPhase::cancelled);
    // The logarithm to base 1.2 turns the growth of the gap back into notches: one notch makes it
    // 1.2 times as wide, and three backwards divide it by 1.728. The last pair is measured against
    // the first.
    EXPECT_NEAR(std::log(gap(events.size() - 2) / gap(0)) / std::log(1.2f), notches, 0.06f);
  }
}

}  // namespace
}  // namespace yarl
