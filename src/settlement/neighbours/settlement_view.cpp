/*
 * Unfolds a settlement's name plate with a tween towards the measured height of its name, then
 * makes the name opaque and hands the latest `isOurs_` to the flag's animator.
 */
#include "settlement/neighbours/settlement_view.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "screens/widgets/indicator.h"

namespace yarl {

void SettlementView::SetView(bool isOurs) {
  // Read again at the end, since a union may be made while the plate unfolds.
  isOurs_ = isOurs;
  const float height = nameText->object().Size().y + deltaHeight;
  // The callbacks hold this reference, since they run after the method has returned.
  const Ref self = *this;
  Tween::Value(object(), minWidth, height, LEAN_TIME,
               [self](float value) { self->ChangeNameBackWidth(value); })
      .InRealTime()
      .Then([self] { self->ShowElementsInstantly(self->isOurs_); });
}

void SettlementView::ShowElementsInstantly(bool isOurs) {
  Colour& colour = nameText->colour;
  // Alpha 0 becomes 1, and a repeated call stays at 1 instead of reaching 2.
  colour.a = std::min(colour.a + TEXT_CHANGE_COLOR.a, 1.f);
  SetProgressElements(isOurs);
}

void SettlementView::SetProgressElements(bool isOurs) {
  isOurs_ = isOurs;
  flagAnimator->SetBool("isOurs", isOurs);
}

void SettlementView::ChangeNameBackWidth(float newWidth) {
  // The value goes to the plate's height; its width stays.
  nameBack->SetSize({nameBack->Size().x, newWidth});
}

void RedsSettlementView::SetMissionsCounter(int number) {
  currentAttentionsCount_ = number;
  indicator->SetNumber(number);
}

}  // namespace yarl
