/*
 * Fills a fixed row of offer blocks from a list of purchases, and treats a press on the background
 * as a press of a close button.
 */
#include "screens/windows/huts/upgrade_popup.h"

#include "engine/ui/controls.h"
#include "settlement/economy/purchases/hut_purchase_control.h"

namespace yarl {

void UpgradePopupView::OnStart() {
  WhileAlive(fade->onClick.Subscribe([this] { CloseButtonHandler(); }));
}

void UpgradePopupControl::ShowUpgradePopup(const UpgradePurchases& upgradePurchases) {
  model().hutUpgradePurchases = upgradePurchases;
  // With 3 purchases and 5 blocks, the last 2 blocks are switched off.
  for (std::size_t i = 0; i < upgradePurchasesControl.size(); ++i) {
    HutUpgradePurchaseControl& block = *upgradePurchasesControl[i];
    const bool used = i < upgradePurchases.size();
    block.object().SetActive(used);
    if (used) block.SetPurchase(upgradePurchases[i]);
  }
  Show();
}

}  // namespace yarl
