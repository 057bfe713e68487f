/*
 * Plays the tutorial from first launch to last lesson on many screen shapes, and breaks it off,
 * repeats it and disturbs it on the way. The shared fixture waits for the arrow to settle, lists
 * what can be tapped and checks the state that a finished tutorial leaves behind. The geometry
 * helpers turn scene objects into screen rectangles so that arrow, speech and buttons can be
 * compared. Rectangles from OnScreen count from the bottom left and those of screen items from the
 * top left, so one kind has to be flipped before the two are mixed.
 */
#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/motion/ambient.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/survey.h"
#include "play/play_test.h"
#include "playtest/monkey.h"
#include "playtest/saved_game.h"
#include "playtest/tutorial_arrow.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The presses in one complete run. Follow() without a count must return this number, and the tests
// that stop midway measure from it, so a lesson added or removed changes it.
constexpr int kPresses = 16;

Rect OnScreen(const Object& object) { return Bounds(LocalToScreen(object), object.LocalRect()); }
Rect OnScreen(std::string_view path) { return OnScreen(*Scenes::Find(path)); }

/// As the items of the screen are measured: from the top left.
Rect FromTop(Rect rect, glm::ivec2 screen) {
  // The old top edge becomes the new origin: on a screen 720 high, a rectangle from 100 to 150
  // starts at 720 - 150 = 570.
  rect.origin.y = static_cast<float>(screen.y) - rect.Max().y;
  return rect;
}

/// Points of the arrow that the player sees, from the top left. Its head fills the corner of its
/// picture at the tip, and its shaft runs along the diagonal.
std::vector<Vec2> ArrowPoints(glm::ivec2 screen) {
  const Object& arrow = *Scenes::Find("TutorialPanel/arrowPicture");
  const Rect rect = arrow.LocalRect();
  std::vector<Vec2> points;
  for (int u = 0; u <= 10; ++u) {
    for (int v = 0; v <= 10; ++v) {
      // Walks an 11 by 11 grid over the picture and keeps the corner triangle of the head and a
      // band along the diagonal. (0, 7) belongs to the head and (3, 5) to the shaft, while (2, 6)
      // is neither and is skipped.
      if (u + v > 7 && std::abs(u - v) > 2) continue;
      const Vec2 point = LocalToScreen(arrow) * (rect.origin + Vec2(u, v) * rect.size / 10.f);
      points.emplace_back(point.x, static_cast<float>(screen.y) - point.y);
    }
  }
  return points;
}

// Both corners of the inner rectangle are moved in by half a unit, so rounding at a shared edge
// does not count as sticking out.
bool Holds(Rect outer, Rect inner) {
  return outer.Contains(inner.origin + 0.5f) && outer.Contains(inner.Max() - 0.5f);
}

class TutorialPlay : public PlayTest {
 public:
  /// Until the arrow has moved on, and the camera and the speech have come to rest.
  void AwaitNextPress() {
    ASSERT_TRUE(game.WaitUntil(ArrowTarget, 5));
    game.Wait(1.1f);
  }

  std::vector<std::string> Tappable() const {
    std::vector<std::string> paths;
    for (const ScreenItem& item : game.Screen()) {
      if (item.tappable) paths.push_back(item.path);
    }
    return paths;
  }

  // Valid only once the tutorial's world is the current one and no window is open. It also takes
  // the logged errors, so an error at any point since the log was last taken fails here.
  void ExpectAllLessonsLearned() {
    const Json state = game.State();
    EXPECT_EQ(state["tutorial"], false);
    EXPECT_EQ(state["windows"], Json::array());
    for (const char* hut : {"yarlHut", "woodHut", "stoneHut", "fishHut"}) {
      EXPECT_EQ(state["huts"][hut]["built"], true) << hut;
    }
    EXPECT_EQ(state["huts"]["woodHut"]["rateLevel"], 2);
    EXPECT_EQ(state["huts"]["woodHut"]["capacityLevel"], 2);
    EXPECT_EQ(state["stock"]["population"], 5);
    EXPECT_TRUE(game.CanTap("hud/map"));
    EXPECT_THAT(game.TakeLog(LogType::Error), IsEmpty());
  }

  std::string SaveFile() const { return ReadFile(profile.path() / "saveData.txt"); }

  void StartAgain() {
    game.Tap("hud/settings");
    game.Tap("SettingsPanel/retutorial");
    game.WaitForGame();
    ASSERT_TRUE(IsTutorialRunning());
  }
};

struct Handset {
  glm::ivec2 size;
  SystemLanguage language;
};
class TutorialOnEveryScreen : public TutorialPlay, public testing::WithParamInterface<Handset> {};

TEST_P(TutorialOnEveryScreen, OnlyWhatTheArrowAsksForAnswersAndNothingHidesIt) {
  game.options.size = GetParam().size;
  game.options.language = GetParam().language;
  game.Launch();
  game.WaitForGame();
  const Rect screen{{0, 0}, GetParam().size};
  for (int press = 0; press < kPresses; ++press) {
    SCOPED_TRACE(press);
    AwaitNextPress();
    const Object& wanted = *ArrowTarget();
    // Exactly one item may answer a tap, and it must be the one under the arrow.
    EXPECT_THAT(Tappable(), ElementsAre(wanted.Path()));
    Ambient::PoseAll();
    EXPECT_TRUE(Holds(screen, OnScreen("TutorialPanel/arrowPicture")));
    // The offset is where the picture's own origin lands on the screen. That is the tip, and it
    // has to fall within the wanted button.
    EXPECT_TRUE(OnScreen(wanted).Contains(
        LocalToScreen(*Scenes::Find("TutorialPanel/arrowPicture")).offset));
    EXPECT_TRUE(Holds(screen, OnScreen("TutorialPanel/speech")));
    // The order is reversed on purpose: the settlement must cover the screen, so that no bare edge
    // shows while the camera is moved.
    EXPECT_TRUE(Holds(OnScreen("settlement"), screen));
    EXPECT_FALSE(Overlap(OnScreen("TutorialPanel/speech"), OnScreen(wanted)));
    const auto arrow = ArrowPoints(GetParam().size);
    const Rect speech = FromTop(OnScreen("TutorialPanel/speech"), GetParam().size);
    for (const ScreenItem& item : game.Screen()) {
      // Passes over items without text, those already hidden and those that belong to the wanted
      // button, which the arrow may touch.
      if (item.text.empty() || item.covered || wanted.Holds(*item.object)) continue;
      EXPECT_FALSE(
          std::ranges::any_of(arrow, [&](Vec2 point) { return item.rect.Contains(point); }))
          << item.path << " lies under the arrow";
      if (item.path.find("yarlHut") != std::string::npos) {
        EXPECT_FALSE(Overlap(speech, item.rect)) << item.path << " crosses the speech";
      }
    }
    // Comes last, since the press moves the arrow on and would make everything measured above out
    // of date.
    game.Follow(1);
  }
  game.Wait(1);
  ExpectAllLessonsLearned();
}

INSTANTIATE_TEST_SUITE_P(, TutorialOnEveryScreen,
                         testing::Values(Handset{{1280, 720}, SystemLanguage::German},
                                         Handset{{1024, 768}, SystemLanguage::Russian},
                                         Handset{{2340, 1080}, SystemLanguage::English}),
                         [](const auto& run) { return std::to_string(run.param.size.x); });

/// The corners of what the command line takes: the shortest and longest sides, and the tallest.
class TutorialOnEveryShape : public TutorialPlay, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(TutorialOnEveryShape, KeepsEveryButtonInView) {
  game.options.size = GetParam();
  game.Launch();
  EXPECT_EQ(game.Follow(), kPresses);
  game.Wait(1);
  ExpectAllLessonsLearned();
}

INSTANTIATE_TEST_SUITE_P(, TutorialOnEveryShape,
                         testing::Values(glm::ivec2(200, 200), glm::ivec2(200, 500),
                                         glm::ivec2(500, 200), glm::ivec2(3277, 8192),
                                         glm::ivec2(8192, 8192)),
                         [](const auto& run) {
                           // Two shapes are 200 wide and two are 8192 high, so both sides go into
                           // the name. GoogleTest needs a different name for each case.
                           return fmt::format("{}x{}", run.param.x, run.param.y);
                         });

TEST_F(TutorialPlay, StrayTapsCannotStrandIt) {
  game.Launch();
  game.WaitForGame();
  Monkey monkey(game);
  // The tutorial is checked before each action, so the monkey stops as soon as it ends and does
  // not disturb the finished state. If 2000 actions are not enough, the check of the lessons
  // fails.
  for (int action = 0; action < 2000 && IsTutorialRunning(); ++action) monkey.Play(1);
  game.Step();
  ExpectAllLessonsLearned();
}

TEST_F(TutorialPlay, BrokenOffItStartsAgainFromNothingAndFinishedItStaysFinished) {
  game.Launch();
  game.WaitForGame();
  const Json fresh = game.State();
  // Leaving by a kill and by an orderly quit must come to the same: nothing of the ten presses is
  // kept, and the whole state equals that of the first launch.
  for (const auto leave : {&Driver::Kill, &Driver::Quit}) {
    game.Follow(10);
    game.Wait(130);  // Past a periodic save.
    (game.*leave)();
    game.Launch();
    game.WaitForGame();
    EXPECT_EQ(game.State(), fresh);
  }
  EXPECT_EQ(game.Follow(), kPresses);
  game.Kill();
  game.Launch();
  game.WaitForGame();
  ExpectAllLessonsLearned();
}

TEST_F(TutorialPlay, AnOfferTakenInTheMiddleOfItStrandsNobody) {
  game.Launch();
  game.Follow(2);
  World::Current().Deliver("ZREvents", "onCrossClicked", "");
  game.Wait(1);
  game.Tap("OfferWindow/accept");
  EXPECT_THAT(game.State()["windows"], testing::Not(testing::Contains("MarketPanel")));
  game.Follow();
  ExpectAllLessonsLearned();
}

TEST_F(TutorialPlay, RepeatedItLeavesTheSavedGameAloneAtEveryMoment) {
  SavedGame saved = SavedGame::Settled(4, 5000);
  saved.huts.erase("yarlHut");  // Its influence would tell the two games apart.
  saved.Launch(game);
  const Json stock = game.State()["stock"];
  StartAgain();

  // The last press is the delicate one: the tutorial counts as done before the game is back.
  for (const int presses : {0, 7, kPresses}) {
    for (const auto leave : {&Driver::Kill, &Driver::Quit}) {
      SCOPED_TRACE(presses);
      // After a round that made the final press, the tutorial is over and has to be started again
      // for the next way of leaving.
      if (!IsTutorialRunning()) StartAgain();
      const std::string before = SaveFile();
      // At most 15 presses are made here. The sixteenth is made by hand below, so that the game
      // can be left as soon as the tutorial stops running.
      game.Follow(std::min(presses, kPresses - 1));
      if (presses == 7) game.Wait(130);
      if (presses == kPresses) {
        AwaitNextPress();
        game.Tap(*ArrowTarget());
        ASSERT_TRUE(game.WaitUntil([] { return !IsTutorialRunning(); }, 1));
      }
      // A pause is an occasion to save, which makes this the moment when tutorial progress could
      // slip into the player's file.
      game.Pause();
      game.Resume();
      (game.*leave)();
      // Compared inside EXPECT_TRUE so that a failure does not print two whole save files.
      EXPECT_TRUE(SaveFile() == before);
      game.Launch();
      game.WaitForGame();
    }
  }

  StartAgain();
  game.Follow();
  game.Wait(1);
  EXPECT_EQ(game.State()["stock"], stock);
  // The finished tutorial itself has this hut at rate level 2 and the yarlHut built. Level 4 and
  // an unbuilt yarlHut therefore show that the player's own settlement is back.
  EXPECT_EQ(game.State()["huts"]["woodHut"]["rateLevel"], 4);
  EXPECT_EQ(game.State()["huts"]["yarlHut"]["built"], false);
}

}  // namespace
}  // namespace yarl
