/*
 * Runs the tutorial's window from `StartTutorial` to its removal, while the steps call on the view
 * to move the arrow and fill the bubble. `IsTutorialShow` is lowered in `OnDestroy` as well as in
 * `DestroyTutorial`, so it also falls when the window goes without that call.
 */
#include "screens/tutorial/tutorial_panel.h"

#include "engine/motion/tween.h"
#include "engine/ui/controls.h"
#include "screens/tutorial/tutorial_step.h"
#include "settlement/balance/words.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {
namespace {

constexpr float kBubbleSeconds = 0.5f;

PerRun<Ref<TutorialPanelControl>> current;

}  // namespace

void TutorialPanelView::SetArrowTo(Object& parent) const {
  if (!arrow) return;
  arrow->SetParent(parent, Object::Keep::worldPlacement);
  // Counted from the centre, half the size reaches a corner: a button of 200 by 80 gives (100,
  // 40).
  arrow->transform.anchoredPosition = parent.Size() / 2.f;
  // Keeping the world placement may change the local scale under a scaled parent; this sets it
  // back.
  arrow->transform.scale = Vec2(1);
}

void TutorialPanelView::ShowSpeechText(int numberOfSpeech) const {
  speechText->text = "    " + Words::Get("tutorial" + std::to_string(numberOfSpeech));
  Tween::Scale(*speechBackRT, Vec2(1), kBubbleSeconds);
}

void TutorialPanelView::ShowFade() const { fade->object().transform.scale = Vec2(1); }

void TutorialPanelView::OnDestroy() {
  if (arrow) arrow->Destroy();  // It has left the window for some button.
}

Ref<TutorialPanelControl> TutorialPanelControl::instance() {
  // A window already marked for removal counts as gone, even before its `OnDestroy` has run.
  return *current && !(*current)->object().IsDoomed() ? *current : nullptr;
}

void TutorialPanelControl::StartTutorial() {
  onStart->Raise();
  *IsTutorialShow = true;
  firstStep->SetEnabled(true);
  Show();
}

void TutorialPanelControl::DestroyTutorial() {
  *IsTutorialShow = false;
  Unload();
}

void TutorialPanelControl::OnCreate() {
  PopupControl::OnCreate();
  *current = *this;
}

void TutorialPanelControl::OnDestroy() {
  PopupControl::OnDestroy();
  *IsTutorialShow = false;
  onEnd->Raise();
  // A repeated tutorial that is broken off gives the saved game back.
  if (SavableObject::IsHasSave()) SavableObject::SetTutorCompleted(true);
}

}  // namespace yarl
