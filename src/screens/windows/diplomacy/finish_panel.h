#pragma once

#include "screens/windows/popup.h"

namespace yarl {

using FinishPanelModel = PopupModel;

class FinishPanelView : public PopupView {
 public:
  float animationTime() const override { return 10 * PopupView::animationTime(); }
};

/// Closes the campaign, once the last neighbour has joined the union.
class FinishPanelControl : public PopupControl<FinishPanelControl> {
 public:
  void ShowFinish() { Show(); }
};

}  // namespace yarl
