/*
 * Warns of a raid, with its price on show and a sound whenever the window is made visible.
 */
#include "screens/windows/raids/attack_popup.h"

#include "engine/ui/text.h"
#include "screens/audio/xu_sound.h"

namespace yarl {

void AttackPopupView::SetPenalty(int penalty) {
  influencePriceText->text = '-' + std::to_string(penalty);
}

void AttackPopupView::VisibilityAnimation(bool isVisible, float seconds) {
  PopupView::VisibilityAnimation(isVisible, seconds);
  if (isVisible) XUSound::Play("attack");
}

void AttackPopupControl::ShowPanel() {
  // The caller sets the penalty on the model beforehand; 15 reads as -15.
  object().Get<AttackPopupView>().SetPenalty(object().Get<AttackPopupModel>().currentPenalty);
  Show();
  ++count;
}

}  // namespace yarl
