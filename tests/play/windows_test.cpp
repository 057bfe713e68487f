#include "engine/core/json.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"

namespace yarl {
namespace {

using WindowsPlay = PlayTest;

TEST_F(WindowsPlay, AHutsStoreIsCollectedFromItsWindowButTheHallsPeopleAreNot) {
  SavedGame::Settled(1, 0).Launch(game);
  game.Tap("woodHut/info");
  game.Wait(5);
  game.Tap("InfoPanel/pickUp");
  EXPECT_GT(game.State()["stock"]["wood"], 0);
  game.Tap("InfoPanel/close");

  game.Tap("yarlHut/info");
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanTap("InfoPanel/pickUp"));
  EXPECT_THAT(Texts("InfoPanel/frame/body/blocks/pickUp"),
              testing::ElementsAre(testing::HasSubstr(" / "), "Settlers / room"));
}

}  // namespace
}  // namespace yarl
