#include "screens/tutorial/tutorial_gate.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/tutorial/tutorial_step.h"

namespace yarl {

void TutorialGate::OnFrame() {
  if (!*TutorialPanelControl::IsTutorialShow) return;
  Control* wanted = WantedControl();
  if (wanted == wanted_.Get() && !silenced_.empty()) return;
  wanted_ = wanted;
  if (wanted && std::erase(silenced_, wanted_) > 0) wanted->SetEnabled(true);
  Silence(Scenes::Root());
}

Control* TutorialGate::WantedControl() const {
  Ref<TutorialStep> step = object().Get<TutorialPanelControl>().firstStep;
  while (step && !step->IsEnabled()) step = step->nextStep;
  return step && !step->needToClick.empty() ? step->needToClick.front().Get() : nullptr;
}

void TutorialGate::Silence(const Object& top) {
  auto* control = top.TryGet<Control>();
  if (control && control->IsEnabled() && control != wanted_.Get()) {
    control->SetEnabled(false);
    silenced_.emplace_back(control);
  }
  for (const auto& child : top.children()) Silence(*child);
}

void TutorialGate::Release() {
  for (const auto& control : std::exchange(silenced_, {})) {
    if (control) control->SetEnabled(true);
  }
}

}  // namespace yarl
