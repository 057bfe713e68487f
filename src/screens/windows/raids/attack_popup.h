#pragma once

#include "screens/windows/popup.h"

namespace yarl {

class Text;

class AttackPopupModel : public PopupModel {
 public:
  /// In influence.
  int currentPenalty = 0;
};

class AttackPopupView : public PopupView {
 public:
  /// Neither does anything unless it is also one of the close buttons.
  Ref<Button> hideButton;
  Ref<Button> scareButton;
  Ref<Text> influencePriceText;

  void SetPenalty(int penalty);
  void VisibilityAnimation(bool isVisible, float seconds) override;
};

/// The warning of a raid. The raid cycle does not use it.
class AttackPopupControl : public PopupControl<AttackPopupControl> {
 public:
  /// How often `ShowPanel` was called.
  int count = 0;

  void ShowPanel();
};

}  // namespace yarl
