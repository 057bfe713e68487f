/*
 * Tests the driver that plays the game for the other tests, both by direct calls and through its
 * text commands. The fixture builds a small scene with a hidden, a covered, an inert and a faulty
 * button and a slider, and records the path of each button clicked. Run feeds a script to the
 * command reader and parses one JSON answer from each line of output.
 */
#include <sstream>
#include <thread>

#include "engine/core/json.h"
#include "engine/storage/stores.h"
#include "engine/system/calendar.h"
#include "engine/system/http.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "play/play_test.h"
#include "playtest/commands.h"
#include "support/loopback_server.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The driver on scenes of its own: one that leads on, and one with a few controls.
class DriverTest : public PlayTest {
 public:
  DriverTest() {
    // The first scene does nothing but lead on, so a tap straight after the launch can come before
    // the controls exist.
    game.scenes = {{"first", [](Object&) { Scenes::Load("game"); }},
                   {"game", [this](Object& root) { Build(root.AddChild("canvas")); }}};
    game.Launch();
  }

  std::vector<Json> Run(const std::string& script) {
    std::istringstream in(script);
    std::stringstream out;
    outcome = Commands::Run(game, in, out);
    std::vector<Json> answers;
    for (std::string line; std::getline(out, line);) answers.push_back(ParseJson(line));
    return answers;
  }

  Commands::Outcome outcome;
  std::vector<std::string> clicks;
  Ref<Slider> slider;

 private:
  template <class Kind>
  static Kind& AddControl(Object& parent, const std::string& name, float x) {
    Object& object = parent.AddChild(name);
    // The position is from the middle of the screen, with y upwards. At x 0 on 1280 by 720 the
    // centre is (640, 260), and the 100 by 60 box starts at (590, 230).
    object.transform = {.anchoredPosition = {x, 100}, .sizeDelta = {100, 60}};
    object.Add<Fill>().catchesTouches = true;
    return object.Add<Kind>();
  }

  Button& AddButton(Object& parent, const std::string& name, float x) {
    auto& button = AddControl<Button>(parent, name, x);
    const auto note = [this, &button] { clicks.push_back(button.object().Path()); };
    button.onClick.Subscribe(note).Detach();
    return button;
  }

  void Build(Object& canvas) {
    canvas.Add<Canvas>();
    // The button's own object is switched off, not its parent, so "close" has two matches of which
    // one is visible.
    AddButton(canvas.AddChild("shut"), "close", 0).object().SetActive(false);
    AddButton(canvas.AddChild("open").AddChild("frame"), "close", 0);
    AddButton(canvas, "under", 200);
    // Added after "under" at the same place, so it lies on top: one cannot be tapped because it is
    // covered, the other because it is inert.
    AddButton(canvas, "over", 200).interactable = false;
    const auto fail = [] { throw std::runtime_error("oops"); };
    AddButton(canvas, "faulty", 400).onClick.Subscribe(fail).Detach();
    slider = AddControl<Slider>(canvas, "amount", -200);
  }
};

TEST_F(DriverTest, ATapAtLaunchWaitsForTheGameAndFindsTheVisibleMatch) {
  game.Tap("close");
  // A path may skip levels, here "open" and "frame", but must keep their order; "frame/open/close"
  // finds nothing.
  game.Tap("canvas/close");
  game.Touch({640, 260});
  EXPECT_THAT(clicks, testing::Each("canvas/open/frame/close"));
  // Needed beside the check above, which an empty list would pass.
  EXPECT_EQ(clicks.size(), 3);
  game.Slide("amount", 0.75f);
  EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
}

TEST_F(DriverTest, EachFailureSaysWhyAndTheScriptGoesOn) {
  const std::vector<std::pair<std::string, std::string>> failures{
      {"tap shut/close", "hidden"},   {"tap over", "inert"},
      {"tap under", "covered by"},    {"tap frame/open/close", "no object"},
      {"slide close 1", "no slider"}, {"slide amount 2", "from 0 to 1"},
      {"wait nan", "a number"},       {"touch 1", "2 numbers"},
      {"key any", "backquote"},       {"quit now", "no argument"},
      {"dance \xFF", "no command"},   {"shot /no/such/a.png", "a.png"},
  };
  for (const auto& [line, reason] : failures) {
    // The blank line and the remark give no answer and the carriage return is ignored, which
    // leaves two answers: the failure and the wait.
    const auto answers = Run(line + "\n\n# a remark\nwait 0\r\n");
    ASSERT_EQ(answers.size(), 2) << line;
    EXPECT_THAT(answers[0].value("error", ""), HasSubstr(reason)) << line;
    EXPECT_EQ(WriteJson(answers[1]), R"({"ok":true})");
    // One failed command marks the whole script as failed, though the last one succeeded.
    EXPECT_TRUE(outcome.failed);
  }
  EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(DriverTest, AnswersCarryTheScreenAndLoggedExceptions) {
  const auto answers = Run("tap faulty\nscreen\nquit\nwait 1");
  // Four commands but three answers, as nothing after quit is run. The tap itself succeeds, and
  // the exception from its handler comes along in the answer.
  ASSERT_EQ(answers.size(), 3);
  EXPECT_EQ(WriteJson(answers[0]), R"({"ok":true,"exceptions":["oops"]})");
  EXPECT_EQ(
      WriteJson(answers[1]["items"][0]),
      R"({"path":"canvas/open/frame/close","rect":[590,230,100,60],"text":"","tappable":true})");
}

TEST_F(DriverTest, TimeCarriesOverARelaunchAndAKillSavesNothing) {
  game.Wait(0.1f);
  // A tenth of a second takes six frames, hence sixty to the second.
  EXPECT_EQ(Time::FrameCount(), 6);
  game.Wait(60);
  Preferences::SetInt("kept", 1);
  game.Relaunch(3600);
  // A minute of play and 3600 seconds shut make 1:01:00, counted from noon; the odd tenth of a
  // second does not show.
  EXPECT_EQ(Calendar::Now(), (LocalTime{2026, 3, 10, 13, 1, 0}));
  Preferences::SetInt("kept", 2);
  game.Kill();
  game.Relaunch();
  // The relaunch kept the 1, while the 2 was set after it and lost with the kill.
  EXPECT_EQ(Preferences::GetInt("kept"), 1);
}

TEST_F(DriverTest, AWaitGivesARealServerRealTime) {
  const LoopbackServer server([](const auto&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return LoopbackServer::Reply{};
  });
  const auto transfer = Http::Send({.url = server.Url()});
  // Three frames of game time, against a reply that takes 200 real milliseconds: the wait has to
  // hold on for the transfer.
  game.Wait(0.05f);
  EXPECT_TRUE(transfer->reply);
}

}  // namespace
}  // namespace yarl
