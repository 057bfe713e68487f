/*
 * Plays the settlement from its building plots to its upgrade window, and surveys the whole view
 * on several screen sizes. The fixture reads stock and huts from the game's state as JSON, while
 * pictures and captions are read from the scene, so a test can hold the numbers against what is
 * drawn.
 */
#include <array>

#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/survey.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"

namespace yarl {
namespace {

using testing::Contains;
using testing::IsEmpty;

class SettlementPlay : public PlayTest {
 public:
  float Stock(const char* resource) const { return game.State()["stock"][resource]; }
  Json Hut(const char* hut) const { return game.State()["huts"][hut]; }

  /// The name of the picture that stands on the hut's plot.
  static std::string Look(const std::string& hut) {
    return Scenes::Find(hut + "/look/body")->children().front()->Get<Image>().sprite->name;
  }

  // Expects the plot to be empty and the price to be in stock. The closing second is part of the
  // hut's filling time, which matters to tests that count what it gathered.
  void Build(const std::string& hut) {
    game.Tap(hut + "/build");
    game.Tap("BuildPanel/buy");
    game.Wait(1);
  }
};

TEST_F(SettlementPlay, HutsAreBuiltFilledAndUpgradedAndCatchUpAfterARelaunch) {
  SavedGame{.stock = {{"wood", 400}, {"stone", 200}}}.Launch(game);

  Build("woodHut");
  EXPECT_EQ(Stock("wood"), 380);
  EXPECT_EQ(Look("woodHut"), "huts/woodHut_0");
  game.Wait(9.5f);
  EXPECT_THAT(Texts("woodHut"), Contains("+18"));
  game.Tap("woodHut/pickUp");
  // 400 wood less 20 for the hut leaves 380, and the 18 picked up make 398.
  EXPECT_THAT(Texts("hud/stock/woodCounter"), Contains("398"));

  game.Tap("woodHut/info");
  game.Tap("InfoPanel/rate/buy");
  // Four purchases take the capacity from level 1 to 5. The video below pays for one more, which
  // is why level 6 is expected after the relaunch.
  for (int level = 1; level < 5; ++level) game.Tap("InfoPanel/capacity/buy");
  EXPECT_EQ(Look("woodHut"), "huts/woodHut_1");

  // A price that cannot be met is offered for a video, for as long as there is one.
  game.Tap("InfoPanel/capacity/reward");
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("InfoPanel/capacity/buy"); }, 20));
  // Read after the video's upgrade and before the refused purchase, so that an equal value
  // afterwards proves the refusal took nothing.
  const float wood = Stock("wood");
  game.Tap("InfoPanel/capacity/buy");
  game.Wait(0.5f);
  EXPECT_THAT(Texts("InfoPanel"), Contains("Not enough yet"));
  EXPECT_EQ(Stock("wood"), wood);
  game.Tap("InfoPanel/close");

  Build("yarlHut");
  const float settlers = Stock("population");
  game.Tap("yarlHut/info");
  game.Tap("InfoPanel/invite");
  EXPECT_EQ(Stock("population"), settlers + 5);

  const Json before = game.State();
  game.Relaunch(100);
  game.WaitForGame();
  EXPECT_EQ(game.State()["stock"], before["stock"]);
  EXPECT_EQ(Hut("yarlHut")["built"], true);
  const Json hut = Hut("woodHut");
  EXPECT_EQ(hut["rateLevel"], 2);
  EXPECT_EQ(hut["capacityLevel"], 6);
  EXPECT_EQ(Look("woodHut"), "huts/woodHut_1");
  const float rate = hut["rate"];
  // The hut goes on filling for the 100 seconds away, with one second's worth of slack either way.
  EXPECT_NEAR(hut["filling"], before["huts"]["woodHut"]["filling"].get<float>() + 100 * rate, rate);
  EXPECT_THAT(game.TakeLog(LogType::Error), IsEmpty());
}

TEST_F(SettlementPlay, TheWholeViewHasEveryHutInReachAndReadableOnEveryScreen) {
  const SavedGame saved = SavedGame::Settled(10, 888'000);
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(size.x);
    game.options.size = size;
    saved.Launch(game);
    game.Relaunch(24 * 3600);  // Full stores have the widest bubbles.
    game.Wait(10);
    for (const auto& [hut, level] : saved.huts) EXPECT_TRUE(game.CanTap(hut + "/info")) << hut;

    const Rect screen{{0, 0}, size};
    for (const ScreenItem& item : game.Screen()) {
      if (item.path.find("/message/") != std::string::npos) continue;  // They swell from nothing.
      // Only the part within the screen counts, so a button cut by the edge is judged by what is
      // left of it. An item wholly outside has no overlap, and value() then throws and fails the
      // test.
      const Rect shown = Overlap(item.rect, screen).value();
      if (item.tappable) {
        // Dividing by the reference scale puts the limit of 56 in the same units on all three
        // screens.
        EXPECT_GE(std::min(shown.size.x, shown.size.y) / ReferenceScale(), 56) << item.path;
      } else {
        EXPECT_GE(item.textSize, 18) << item.path;
        EXPECT_FALSE(item.overflows || shown.size.x < item.rect.size.x - 1) << item.path;
      }
    }
    game.Quit();
  }
}

}  // namespace
}  // namespace yarl
