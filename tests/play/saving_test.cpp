/*
 * Makes saving fail by putting a filled directory where the temporary file belongs, then checks
 * when the player is told. The notice shows what the player sees, the error log counts the failed
 * passes, and the modification time of the save proves whether the old file was left alone or
 * replaced.
 */
#include <filesystem>

#include "play/play_test.h"
#include "playtest/saved_game.h"

namespace yarl {
namespace {

class SavingPlay : public PlayTest {
 public:
  bool Told() const {
    return std::ranges::count(Texts("saveFailure"), "Could not save. We’ll try again soon.") > 0;
  }
  /// Answers whether the notice came up within that many seconds, looking twice a second.
  bool ToldWithin(int seconds) {
    for (int look = 0; look < 2 * seconds; ++look) {
      game.Wait(0.5f);
      if (Told()) return true;
    }
    return false;
  }
};

TEST_F(SavingPlay, EachPassThatCannotBeWrittenIsToldOnceAndTheNextTriesAgain) {
  SavedGame{}.Launch(game);
  const auto save = profile.path() / "saveData.txt";
  const auto written = std::filesystem::last_write_time(save);
  const auto inTheWay = profile.path() / "saveData.txt.tmp" / "in the way";
  std::filesystem::create_directories(inTheWay);
  // The first notice may take 125 seconds. After that, 3 + 110 seconds must pass without another
  // and the next must come within 15 more, so two passes lie roughly 113 to 128 seconds apart.
  EXPECT_TRUE(ToldWithin(125));
  game.Wait(3);
  EXPECT_FALSE(ToldWithin(110));
  EXPECT_TRUE(ToldWithin(15));

  // A save at a pause is told when the player is back to see it.
  game.Wait(3);
  game.Pause();
  EXPECT_FALSE(ToldWithin(3));
  game.Resume();
  EXPECT_TRUE(ToldWithin(1));
  // Two timed passes and the save at the pause make three errors.
  EXPECT_THAT(game.TakeLog(LogType::Error), testing::SizeIs(3));
  EXPECT_EQ(std::filesystem::last_write_time(save), written);

  std::filesystem::remove_all(inTheWay.parent_path());
  game.Wait(3);
  EXPECT_FALSE(ToldWithin(125));
  EXPECT_GT(std::filesystem::last_write_time(save), written);
}

TEST_F(SavingPlay, ASaveThatFailsBehindTheRegionMapIsToldWhenTheMapCloses) {
  SavedGame{}.Launch(game);
  game.Tap("hud/map");
  std::filesystem::create_directories(profile.path() / "saveData.txt.tmp" / "in the way");
  game.Pause();
  game.Resume();
  EXPECT_FALSE(ToldWithin(3));
  game.Tap("region/close");
  EXPECT_TRUE(ToldWithin(1));
  EXPECT_THAT(game.TakeLog(LogType::Error), testing::SizeIs(1));
}

}  // namespace
}  // namespace yarl
