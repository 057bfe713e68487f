/*
 * Plays a two-step tutorial by pressing buttons and stepping frames, then checks the arrow, the
 * speech, the locks and what is saved. The fixture launches the app and builds three buttons and a
 * panel whose steps begin disabled; starting the panel sets the first going, and each step hands
 * over to its nextStep. The later tests follow a repeated tutorial through saving, leaving and
 * relaunching.
 */
#include "engine/storage/stores.h"
#include "screens/tutorial/start_retutorial.h"
#include "screens/tutorial/tutorial_gate.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/tutorial/tutorial_step.h"
#include "screens/window_fixtures.h"
#include "settlement/balance/words.h"
#include "support/settlement_test.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two steps: the first asks for the buttons a and b, the second for a again.
class TutorialTest : public SettlementTest {
 public:
  TutorialTest() {
    settings.scenes = {{"game", [](Object&) {}}, {"loading", [](Object&) {}}};
    Launch();
    BuildScene();
  }

  // Kept apart from the constructor so that a test can build everything anew after changing scene;
  // the references then point to the new objects.
  void BuildScene() {
    // Each key stands for its own word, so the tests can recognise a step by its speech, such as
    // "tutorial0".
    Words::SetSource([](std::string_view key) { return std::string(key); });
    for (auto* button : {&a, &b, &other}) *button = AddObject().Add<Button>();
    // The arrow test relies on this size: half of 80 by 40 is the (40, 20) it expects.
    a->object().SetSize({80, 40});
    Object& canvas = Instantiate(MakeWindowCanvas<>, Scenes::Root());
    Instantiate([this](Object& parent) -> Object& { return MakePanel(parent); }, canvas);
  }

  Object& MakePanel(Object& canvas) {
    Object& window = MakeBareWindow<TutorialPanelControl, TutorialPanelView>(canvas);
    auto& view = window.Get<TutorialPanelView>();
    view.speechBackRT = window.AddChild("bubble");
    view.speechText = speech = view.speechBackRT->Add<Text>();
    view.arrow = arrow = window.AddChild("arrow");
    for (auto* step : {&first, &last}) {
      *step = window.Add<TutorialStep>();
      (*step)->SetEnabled(false);
    }
    first->needToClick = {a, b};
    first->nextStep = last;
    last->stepNumber = 1;
    last->needToClick = {a};
    panel = window.Get<TutorialPanelControl>();
    panel->firstStep = first;
    return window;
  }

  void Press(const Ref<Button>& button) {
    // A button that is locked or held back by the gate is not raised, so pressing it only lets a
    // frame pass.
    if (button->Answers()) button->onClick.Raise();
    Step();
  }

  Ref<Button> a, b, other;
  Ref<TutorialPanelControl> panel;
  Ref<TutorialStep> first, last;
  Ref<Object> arrow;
  Ref<Text> speech;
};

TEST_F(TutorialTest, AStepTakesItsButtonsInAnyOrderAndEachOnlyOnce) {
  // The same button is locked at the start of the step and released at its end, so both effects
  // show on one object.
  first->lockedButtons = first->unlockButtons = {other};
  first->hiddenObjects = first->showObjects = {other->object()};
  panel->StartTutorial();
  EXPECT_EQ(speech->text, "    tutorial0");
  EXPECT_FALSE(other->interactable || other->object().transform.scale.x > 0);

  Press(b);
  // The second press of b must not count in place of a; the arrow has to move on to a.
  Press(b);
  EXPECT_EQ(arrow->parent(), &a->object());
  EXPECT_EQ(arrow->transform.anchoredPosition, Vec2(40, 20));

  Press(a);
  EXPECT_EQ(speech->text, "    tutorial1");
  EXPECT_TRUE(other->interactable && other->object().transform.scale == Vec2(1));
  EXPECT_THAT(last->needToClick, ElementsAre(a)) << "one press served two steps";
}

TEST_F(TutorialTest, AButtonListedTwiceTakesTwoPresses) {
  first->needToClick = {a, b, a};
  panel->StartTutorial();
  // Switching the step off and on must not make it listen twice, or the single press below would
  // use up both entries of a.
  first->SetEnabled(false);
  first->SetEnabled(true);
  Press(a);
  EXPECT_THAT(first->needToClick, ElementsAre(b, a));
  EXPECT_EQ(arrow->parent(), &b->object());
}

TEST_F(TutorialTest, TheDelayRunsInGameTimeAndEndsTheStepOnce) {
  // Counts how often the step reports its end, which a late press or a restart during the delay
  // could repeat.
  int ends = 0;
  const auto counting = first->endOfStep.Subscribe([&] { ++ends; });
  first->delayBeforeNext = 2;
  panel->StartTutorial();
  Press(a);
  Press(b);
  Time::SetScale(0);
  Press(b);
  first->SetEnabled(false);
  first->SetEnabled(true);
  // With time stopped these five seconds must not use up any of the two-second delay, so 1.9
  // seconds later the next step is still waiting.
  Wait(5);
  Time::SetScale(1);
  Wait(1.9f);
  EXPECT_FALSE(last->IsEnabled());
  Wait(1);
  EXPECT_TRUE(last->IsEnabled());
  EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, NeitherAVanishedButtonNorAnEmptyStepStrandsThePlayer) {
  bool completed = false;
  const auto listening = TutorialStep::tutorialCompleted->Subscribe([&] { completed = true; });
  last->needToClick.clear();
  panel->StartTutorial();
  Press(a);
  // The step still wants b when it is destroyed, and must let the player go on without it.
  b->object().Destroy();
  Step(3);
  EXPECT_TRUE(completed);
  // The one error belongs to the empty second step, whose number is 1; losing the button logs
  // nothing as an error.
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("step 1")));
}

TEST_F(TutorialTest, TheEndLeavesNoListenerArrowOrOpenWindow) {
  const auto listening =
      TutorialStep::tutorialCompleted->Subscribe([this] { panel->FinishTutorial(); });
  panel->StartTutorial();
  EXPECT_TRUE(*TutorialPanelControl::IsTutorialShow);
  // The first two presses finish the first step and the last one finishes the second, which raises
  // the event that closes the panel.
  for (const auto& button : {a, b, a}) Press(button);
  // The arrow needs its own check: it hangs on a button while it points, so it would not vanish
  // simply by closing the window.
  EXPECT_FALSE(panel || arrow || *TutorialPanelControl::IsTutorialShow);
  // This must hold although the subscription above is still in scope.
  EXPECT_FALSE(TutorialStep::tutorialCompleted->HasSubscribers());
  EXPECT_TRUE(PopupControlBase::AllPopupsClosed());
}

TEST_F(TutorialTest, TheGateLetsThroughWhatTheStepStillAsksForInAnyOrder) {
  const auto answering = [this] {
    return std::vector{a->Answers(), b->Answers(), other->Answers()};
  };
  panel->object().Add<TutorialGate>();
  first->delayBeforeNext = 1;
  panel->StartTutorial();
  Step();
  EXPECT_THAT(answering(), ElementsAre(true, true, false));
  Press(b);
  EXPECT_EQ(arrow->parent(), &a->object());
  EXPECT_THAT(answering(), ElementsAre(true, false, false));
  Press(a);
  // During the delay the step asks for nothing more, so not even a or b may answer.
  EXPECT_THAT(answering(), ElementsAre(false, false, false));
  Wait(1.1f);
  EXPECT_EQ(speech->text, "    tutorial1");
  EXPECT_THAT(answering(), ElementsAre(true, false, false));
  panel->FinishTutorial();
  Step();
  // Closing the tutorial must release every button, including the one that no step asked for.
  EXPECT_THAT(answering(), ElementsAre(true, true, true));
}

TEST_F(TutorialTest, ANewPlayerWhoBreaksOffStartsAgain) {
  panel->StartTutorial();
  StartRetutorial::Retutorial();
  Launch();
  EXPECT_FALSE(SavableObject::IsTutorCompleted() || SavableObject::IsHasSave());
}

struct Woodpile : SavableObject {
  // Runs after logs has been set to 0, so a loaded value is not overwritten. Calls made from this
  // constructor already reach the overrides below.
  Woodpile() { LoadAndRegister(); }
  void SaveData() override { FileStore::SetInt("logs", logs); }
  void LoadSavedData() override { logs = FileStore::GetInt("logs"); }
  // A value unlike both the default 0 and the saved 500, so the test can tell which state it is
  // looking at.
  void TutorData() override { logs = 1; }
  int logs = 0;
};

TEST_F(TutorialTest, ARepeatSavesFirstAndBreakingItOffGivesTheGameBack) {
  LaunchSettlement();
  Woodpile pile;
  pile.logs = 500;
  StartRetutorial::Retutorial();
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "loading");
  EXPECT_FALSE(SavableObject::IsTutorCompleted());

  SaveManager::Instance().Reload();
  BuildScene();
  panel->StartTutorial();
  // Breaks off by leaving for another scene while the first step is still open.
  Scenes::Load("game");
  Step();
  EXPECT_TRUE(SavableObject::IsTutorCompleted());
  EXPECT_EQ(pile.logs, 1);
  Launch();
  // The pile still holds the tutorial's 1 in memory, but the file must have kept the 500 saved
  // before the repeat began.
  EXPECT_EQ(FileStore::GetInt("logs"), 500);
}

}  // namespace
}  // namespace yarl
