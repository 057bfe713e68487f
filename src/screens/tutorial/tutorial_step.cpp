/*
 * Plays one step: enabling it hides and locks what it must, shows the speech and listens for
 * presses. Each press strikes an entry off `needToClick`, and once that is empty a delay leads to
 * `StepResult`, which enables the next step or announces the end. `itWas_` is set when the list
 * runs out and keeps the step from beginning twice.
 */
#include "screens/tutorial/tutorial_step.h"

#include <fmt/core.h>

#include "engine/motion/tween.h"
#include "engine/ui/controls.h"
#include "screens/camera/custom_camera_zoom.h"
#include "screens/tutorial/tutorial_panel.h"

namespace yarl {
namespace {

void SetShown(const std::vector<Ref<Object>>& objects, bool shown) {
  for (const auto& object : objects) {
    if (object) object->transform.scale = Vec2(shown ? 1 : 0);
  }
}

void SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable) {
  for (const auto& button : buttons) {
    if (button) button->interactable = interactable;
  }
}

}  // namespace

void TutorialStep::StepInit() {
  if (itWas_) return;
  if (needToClick.empty()) {
    Log::Error(fmt::format("Tutorial step {} lists no button to press", stepNumber));
  }
  SetShown(hiddenObjects, false);
  SetInteractable(lockedButtons, false);
  // Must come before the two calls below that dereference the entries.
  std::erase(needToClick, nullptr);
  ListenForPresses();
  if (const auto panel = TutorialPanelControl::instance()) panel->ShowSpeechText(stepNumber);
  MoveOn();
  CustomCameraZoom::SetCamPosForTutor(stepNumber);
}

void TutorialStep::RemoveButFromList(Button& btn) {
  const auto listed = std::ranges::find(needToClick, &btn, &Ref<Button>::Get);
  if (listed == needToClick.end()) return;
  needToClick.erase(listed);
  std::erase(needToClick, nullptr);
  MoveOn();
}

void TutorialStep::StepResult() {
  SetShown(showObjects, true);
  SetInteractable(unlockButtons, true);
  endOfStep.Raise();
  if (nextStep) {
    nextStep->SetEnabled(true);
  } else {
    tutorialCompleted->Raise();
    tutorialCompleted->Clear();
  }
  SetEnabled(false);
}

void TutorialStep::OnFrame() {
  // Calls `MoveOn` only after a real removal; on an empty list each call would start another
  // countdown.
  if (std::erase(needToClick, nullptr) > 0) MoveOn();
}

void TutorialStep::ListenForPresses() {
  presses_.clear();
  for (auto entry = needToClick.begin(); entry != needToClick.end(); ++entry) {
    // A button listed twice gets one subscription, and each press erases one entry. Two
    // subscriptions would use up both entries at one press.
    if (std::find(needToClick.begin(), entry, *entry) != entry) continue;
    Button& button = **entry;
    presses_.push_back(button.onClick.Subscribe([this, &button] { RemoveButFromList(button); }));
  }
}

void TutorialStep::MoveOn() {
  if (needToClick.empty()) {
    itWas_ = true;
    // The step may be gone when the delay ends, hence the test of `self`.
    Tween::Delay(object(), delayBeforeNext, [self = Ref(*this)] {
      if (self) self->StepResult();
    });
  } else if (const auto panel = TutorialPanelControl::instance()) {
    panel->SetArrowTo(needToClick.front()->object());
  }
}

}  // namespace yarl
