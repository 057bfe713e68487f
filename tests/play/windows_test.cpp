#include "engine/core/json.h"
#include "engine/ui/survey.h"
#include "play/play_test.h"
#include "play/saved_game.h"
#include "scenes/kit/theme.h"

namespace yarl {
namespace {

class WindowsPlay : public PlayTest {
 public:
  /// Nothing in the frame is cut off by the screen, too small for a finger, or without its word.
  void ExpectSound(const std::string& window) {
    const Rect screen{{0, 0}, game.options.size};
    int seen = 0;
    for (const ScreenItem& item : game.Screen()) {
      if (item.path.find(window + "/frame") == std::string::npos) continue;
      SCOPED_TRACE(item.path);
      ++seen;
      EXPECT_TRUE(screen.Contains(item.rect.origin - 1.f) && screen.Contains(item.rect.Max()));
      EXPECT_NE(item.text, "Wrong Key!");
      const float side = std::min(item.rect.size.x, item.rect.size.y) / ReferenceScale();
      EXPECT_TRUE(!item.tappable || side > theme::kSmallestTarget - 1) << side;
    }
    EXPECT_GT(seen, 0) << window;
  }
};

TEST_F(WindowsPlay, EveryWindowFitsEveryScreen) {
  SavedGame saved = SavedGame::Settled(12, 888'000);
  saved.huts.erase("leatherHut");
  for (const auto& [size, language] : {std::pair{glm::ivec2(1024, 768), SystemLanguage::German},
                                       {{2340, 1080}, SystemLanguage::Russian},
                                       {{2560, 1080}, SystemLanguage::English}}) {
    SCOPED_TRACE(size.x);
    game.options.size = size;
    game.options.language = language;
    saved.Launch(game);
    const auto check = [this](const char* opener, const std::string& window) {
      game.Tap(opener);
      game.Wait(0.5f);
      ExpectSound(window);
      game.Tap(window + "/close");
      game.Wait(0.5f);
    };
    check("leatherHut/build", "BuildPanel");
    for (const char* hut : {"woodHut/info", "yarlHut/info", "tower/info"}) check(hut, "InfoPanel");
    check("hud/market", "MarketPanel");
    check("hud/settings", "SettingsPanel");
    check("hud/rating", "RatingPanel");
    game.Tap("hud/map");
    check("region/Oskirra", "DiplomacyPanel");
    game.Quit();
  }
}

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
  EXPECT_THAT(Texts("InfoPanel/frame/body/blocks/pickUp"), testing::SizeIs(1));
}

}  // namespace
}  // namespace yarl
