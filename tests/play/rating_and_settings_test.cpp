/*
 * Plays the rating window against a local server and the settings window against a running game.
 * The rating fixture only prepares the server and its address, so each test can change the answer
 * before it launches; the settings fixture launches in its constructor and hands over the game
 * with the window open. Relaunches within a test show that a name or a volume was kept outside the
 * running game.
 */
#include "engine/core/json.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"
#include "screens/audio/xu_music.h"
#include "screens/audio/xu_sound.h"
#include "support/loopback_server.h"

namespace yarl {
namespace {

using testing::Contains;
using testing::IsEmpty;

class RatingPlay : public PlayTest {
 public:
  RatingPlay() {
    game.options.leaderboardUrl = server.Url();
    server.AnswerWith({.body = R"({"a": {"uid": "a", "name": "Ulf", "rating": 99999999,
                                         "date": "9.3.2026", "os": "steam"}})"});
  }

  void OpenRating() {
    game.Tap("hud/rating");
    game.Wait(1);
  }

  LoopbackServer server;
};

TEST_F(RatingPlay, ANewNameSurvivesARestartAndReachesTheServer) {
  // Letters beyond ASCII, double quotes and an apostrophe must all survive the table, the restart
  // and the JSON body, which is parsed before it is compared.
  const std::string name = "Олаф \"Red\" O'Hara";
  SavedGame().Launch(game);
  OpenRating();
  game.Tap("RatingPanel/edit");
  game.Type(name);
  game.Press(Key::enter);
  game.Wait(0.5f);
  EXPECT_THAT(Texts("RatingPanel/frame/body/table/row1"), Contains(name));

  game.Relaunch();
  OpenRating();
  EXPECT_THAT(Texts("RatingPanel/frame/body/table/row1"), Contains(name));
  const auto last = server.Requests().back();
  EXPECT_EQ(last.method, "PUT");
  EXPECT_EQ(ParseJson(last.body)["name"], name);
}

TEST_F(RatingPlay, AFailedLoadCanBeTriedAgain) {
  server.AnswerWith({.status = 401, .body = R"({"error": "Permission denied"})"});
  SavedGame().Launch(game);
  OpenRating();
  EXPECT_FALSE(game.CanTap("RatingPanel/edit"));

  // The answer is replaced before the tap, because that tap sends the new request. A body of null
  // counts as a load that succeeded with no entries, so editing opens up.
  server.AnswerWith({.body = "null"});
  game.Tap("RatingPanel/tryAgain");
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("RatingPanel/tryAgain"));
  EXPECT_TRUE(game.CanTap("RatingPanel/edit"));
}

class SettingsPlay : public PlayTest {
 public:
  SettingsPlay() {
    SavedGame().Launch(game);
    game.Tap("hud/settings");
    game.Wait(0.5f);
  }
};

TEST_F(SettingsPlay, TheyPauseTheGameAndKeepTheVolumes) {
  EXPECT_EQ(game.State()["timeScale"], 0);
  game.Slide("SettingsPanel/soundVolume", 0.8f);
  game.Tap("SettingsPanel/music");
  game.Tap("SettingsPanel/close");
  EXPECT_EQ(game.State()["timeScale"], 1);

  game.Relaunch();
  game.Tap("hud/settings");
  EXPECT_NEAR(XUSound::volume(), 0.8f, 0.01f);
  // Music was switched off before the relaunch, so it comes back as 0, and one more tap on the
  // same button must raise it again.
  EXPECT_EQ(XUMusic::volume(), 0);
  game.Tap("SettingsPanel/music");
  EXPECT_GT(XUMusic::volume(), 0);
}

TEST_F(SettingsPlay, TheyRestartTheTutorialWithTimeRunning) {
  game.Tap("SettingsPanel/retutorial");
  EXPECT_TRUE(game.WaitUntil([this] { return game.State()["tutorial"] == true; }, 20));
  EXPECT_EQ(game.Follow(2), 2);
}

TEST_F(SettingsPlay, ALegalTextWithoutAnAddressRaisesAPassingAlert) {
  for (const char* button : {"SettingsPanel/privacy", "SettingsPanel/terms"}) {
    game.Tap(button);
    EXPECT_THAT(Texts("alert"), Contains("No connection"));
    // The wait also clears the first button's alert, so the second button cannot pass on a text
    // left over from it.
    game.Wait(2.5f);
    EXPECT_THAT(Texts("alert"), IsEmpty());
  }
  EXPECT_THAT(game.openedUrls, IsEmpty());
}

}  // namespace
}  // namespace yarl
