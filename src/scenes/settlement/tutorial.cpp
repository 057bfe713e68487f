#include "scenes/settlement/tutorial.h"

#include <array>

#include "engine/scene/scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/settlement/steward.h"
#include "screens/camera/custom_camera_zoom.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/tutorial/tutorial_step.h"
#include "screens/windows/huts/build_popup.h"
#include "screens/windows/huts/info_popup.h"

namespace yarl {
namespace {

struct Lesson {
  /// The paths of the buttons, in the order in which they are pressed.
  std::vector<const char*> presses;
  /// Seconds in which to admire the result.
  float pause;
};

const std::array<Lesson, CustomCameraZoom::kTutorialSteps> kLessons{{
    {{"yarlHut/build", "BuildPanel/buy"}, 1.6f},
    {{"woodHut/build", "BuildPanel/buy"}, 1.4f},
    {{"stoneHut/build", "BuildPanel/buy"}, 1.4f},
    {{"woodHut/pickUp"}, 1.2f},
    {{"fishHut/build", "BuildPanel/buy"}, 1.4f},
    {{"woodHut/info", "InfoPanel/rate/buy"}, 1.1f},
    {{"woodHut/info", "InfoPanel/capacity/buy"}, 1.1f},
    {{"yarlHut/info", "InfoPanel/invite"}, 1.1f},
    {{"TutorialPanel/continue"}, 0},
}};

/// Every step begins with the map clear, and with the speech about to swell anew.
void ClearStage(const TutorialPanelControl& panel, int nextStep) {
  InfoPopupControl::Instance()->Hide();
  panel.view().speechBackRT->transform.scale = Vec2(0);
  if (nextStep + 1 == std::ssize(kLessons)) panel.ShowFade();
}

TutorialStep& AddStep(TutorialPanelControl& panel, const Lesson& lesson, int number) {
  auto& step = panel.object().Add<TutorialStep>();
  step.stepNumber = number;
  step.delayBeforeNext = lesson.pause;
  for (const char* path : lesson.presses) {
    step.needToClick.emplace_back(Ref(Scenes::Find(path))->Get<Button>());
  }
  step.WhileAlive(step.endOfStep.Subscribe([&panel, number] { ClearStage(panel, number + 1); }));
  return step;
}

/// The steps point into windows, which are loaded for them and stay until the tutorial is over.
void AddSteps(TutorialPanelControl& panel) {
  BuildPopupControl::Instance();
  InfoPopupControl::Instance();
  Instantiate(
      [&panel](Object& parent) -> Object& {
        Ref<TutorialStep>* link = &panel.firstStep;
        for (int number = 0; const Lesson& lesson : kLessons) {
          *link = AddStep(panel, lesson, number++);
          (*link)->SetEnabled(false);
          link = &(*link)->nextStep;
        }
        return parent;
      },
      panel.object());
}

}  // namespace

void AddTutorial(Object& root) {
  TutorialPanelControl& panel = AddSteward(root);
  panel.WhileAlive(TutorialPanelControl::onStart->Subscribe([&panel] { AddSteps(panel); }));
}

}  // namespace yarl
