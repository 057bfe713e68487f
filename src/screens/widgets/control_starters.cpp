/*
 * Sets a scroll position, a layout or a toggle as its object comes into use.
 */
#include "screens/widgets/control_starters.h"

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace yarl {

void ScrollFixer::OnEnable() {
  if (!scrollView) scrollView = object().Get<ScrollView>();
  scrollView->SetVerticalNormalizedPosition(defaultNormilizedPosition);
}

void LayoutRebuild::Rebuild() const { RebuildLayout(*rectTransform); }

void ToggleActivator::OnStart() {
  auto& toggle = object().Get<Toggle>();
  // Turned off first so that turning it on is a change even for a toggle built on.
  toggle.SetOn(false);
  toggle.SetOn(true);
}

}  // namespace yarl
