/*
 * Stores the offered purchase in the model and hands it to the purchase control before showing.
 */
#include "screens/windows/huts/build_popup.h"

#include "settlement/economy/purchases/hut_purchase_control.h"

namespace yarl {

void BuildPopupControl::ShowBuildPopup(const HutBuildPurchaseModel& buildPurchase) {
  model().buildPurchase = buildPurchase;
  buildPurchaseControl->SetPurchase(buildPurchase);
  Show();
}

}  // namespace yarl
