/*
 * Filters the controls while enabled; during the tutorial, a control under the scene's root passes
 * only if the running step still lists it.
 */
#include "screens/tutorial/tutorial_gate.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/tutorial/tutorial_step.h"

namespace yarl {

void TutorialGate::OnEnable() {
  Control::SetFilter([this](const Control& control) { return LetsThrough(control); });
}

void TutorialGate::OnDisable() { Control::SetFilter({}); }

bool TutorialGate::LetsThrough(const Control& control) const {
  if (!*TutorialPanelControl::IsTutorialShow || !Scenes::Root().Holds(control.object()))
    return true;
  // A step disables itself when it ends, so the first enabled one is the running step. During its
  // closing delay its list is empty and nothing passes.
  Ref<TutorialStep> step = object().Get<TutorialPanelControl>().firstStep;
  while (step && !step->IsEnabled()) step = step->nextStep;
  return step && std::ranges::find(step->needToClick, &control, &Ref<Button>::Get) !=
                     step->needToClick.end();
}

}  // namespace yarl
