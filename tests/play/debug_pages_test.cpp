/*
 * Drives the debug console and the host's debug menu by touches at fixed points of the screen,
 * over a game scene that is one screen-wide button. Two measures tell what happened: a hash of a
 * screenshot shows whether the picture changed, and the button's click count shows whether a touch
 * went through to the game. Pages are switched on by rewriting the project file and relaunching.
 */
#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "play/play_test.h"
#include "plugins/events/zr_events.h"
#include "plugins/logging/zr_logger_console.h"
#include "scenes/host_scene.h"
#include "support/app_test.h"

namespace yarl {
namespace {

using Console = ZRLogging::ZRLoggerConsole;

// Places on a screen of 1280 by 720.
const Vec2 kCollapse{200, 570};
const Vec2 kClear{900, 570};
const Vec2 kTitleBar{640, 50};
const Vec2 kAnalyticsButton{745, 135};
const Vec2 kEventsButton{960, 135};
const Vec2 kExitButton{1170, 405};

/// The real host and pages, over a still scene that is one great button.
class DebugPagesTest : public PlayTest {
 public:
  DebugPagesTest() {
    // The scenes have to be in place before the launch, which starts from them.
    game.scenes = {HostScene(), {"game", [this](Object& root) { Build(root.AddChild("canvas")); }}};
    game.Launch();
  }

  void RelaunchWith(std::string_view switches) {
    Json project = ParseJson(*Resources::File("zr_project.txt", kShippedBytes));
    // The merge is shallow: a switch replaces a whole top-level member, so a null project_info
    // drops all that was inside it.
    project.update(ParseJson(switches));
    data.Write("zr_project.txt", WriteJson(project));
    game.Relaunch();
    game.Wait(0.1f);
  }

  /// A number that changes with what is on the screen.
  std::size_t Looks() {
    // Lets a few frames pass, so that the shot shows the effect of the last input.
    game.Step(3);
    game.Shot(data.path() / "shot.png");
    return std::hash<std::string>()(ReadFile(data.path() / "shot.png"));
  }

  int gameClicks = 0;

 private:
  void Build(Object& canvas) {
    canvas.Add<Canvas>();
    Object& everywhere = canvas.AddChild("everywhere");
    everywhere.transform = {.anchorMin = Vec2(0), .anchorMax = Vec2(1)};
    everywhere.Add<Fill>().catchesTouches = true;
    auto& button = everywhere.Add<Button>();
    // A button that showed its pressed state would change the screenshot, and Looks could no
    // longer tell the pages' changes from the game's.
    button.showsState = false;
    button.onClick.Subscribe([this] { ++gameClicks; }).Detach();
  }
};

TEST_F(DebugPagesTest, TheConsoleTogglesCollapsesAndClearsWithoutTouchingTheGame) {
  game.Wait(0.1f);
  // The console is not switched on yet, so this picture is the measure for a hidden console later.
  game.Press(Key::backQuote);
  const auto bare = Looks();

  RelaunchWith(R"({"enable_zrlogger_console": "on"})");
  game.Touch(kClear);
  EXPECT_THAT(*Console::logs, testing::IsEmpty());
  const auto cleared = Looks();
  EXPECT_NE(cleared, bare);

  // Letters that a font lacks all look alike.
  Log::Warning("Жук");
  const auto beetle = Looks();
  game.Touch(kClear);
  Log::Warning("Дом");
  const auto house = Looks();
  EXPECT_NE(house, beetle);

  game.Touch(kCollapse);
  const auto collapsed = Looks();
  EXPECT_NE(collapsed, house);
  game.Touch(kCollapse);
  EXPECT_EQ(Looks(), house);
  // The touches so far all landed on the console, and none reached the button beneath it.
  EXPECT_EQ(gameClicks, 0);

  game.Press(Key::backQuote);
  EXPECT_EQ(Looks(), bare);
  // With the console hidden, the same point belongs to the game. The log survives this touch, as
  // the picture after reopening shows.
  game.Touch(kClear);
  EXPECT_EQ(gameClicks, 1);
  game.Press(Key::backQuote);
  EXPECT_EQ(Looks(), house);

  game.Drag(kTitleBar, kTitleBar + Vec2(0, 200));
  // The window has moved 200 down, so the place where its title bar was now lets touches through.
  game.Touch(kTitleBar);
  EXPECT_EQ(gameClicks, 2);
}

TEST_F(DebugPagesTest, TheHostMenuTakesOnlyItsOwnClicks) {
  RelaunchWith(R"({"custom_code_debug": true})");
  const auto mainPage = Looks();
  game.Touch(kEventsButton);
  EXPECT_TRUE(*ZREvents::ZREvents::ccDebugMenu);
  const auto eventsPage = Looks();
  EXPECT_NE(eventsPage, mainPage);
  game.Touch(kExitButton);
  game.Touch(kAnalyticsButton);
  // Leaving the events page and opening another must give a third picture, neither the main page
  // nor the one just left.
  EXPECT_THAT(Looks(), testing::Not(testing::AnyOf(mainPage, eventsPage)));
  game.Touch(kExitButton);
  EXPECT_EQ(Looks(), mainPage);
  EXPECT_EQ(gameClicks, 0);

  game.Touch({100, 100});
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(DebugPagesTest, AConfigurationErrorEndsTheGameWithAFailure) {
  RelaunchWith(R"({"project_info": null})");
  EXPECT_FALSE(game.IsRunning());
  EXPECT_NE(game.exitStatus(), 0);
}

}  // namespace
}  // namespace yarl
