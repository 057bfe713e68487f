#pragma once

#include "screens/windows/popup.h"
#include "settlement/economy/purchases/hut_purchase_model.h"

namespace yarl {

class HutUpgradePurchaseControl;

class UpgradePopupModel : public PopupModel {
 public:
  UpgradePurchases hutUpgradePurchases;
};

class UpgradePopupView : public PopupView {
 public:
  /// A button over the background, which closes the window.
  Ref<Button> fade;

 private:
  void OnStart() override;
};

/// A bare row of upgrade offers, without the rest of the hut window.
class UpgradePopupControl : public PopupControl<UpgradePopupControl> {
 public:
  /// As many as the longest list to show, each on an object of its own.
  std::vector<Ref<HutUpgradePurchaseControl>> upgradePurchasesControl;

  UpgradePopupModel& model() const { return object().Get<UpgradePopupModel>(); }

  void ShowUpgradePopup(const UpgradePurchases& upgradePurchases);
};

}  // namespace yarl
