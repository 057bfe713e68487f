#pragma once

#include "screens/windows/popup.h"
#include "settlement/economy/purchases/hut_purchase_model.h"

namespace yarl {

class HutBuildPurchaseControl;

class BuildPopupModel : public PopupModel {
 public:
  HutBuildPurchaseModel buildPurchase;
};

using BuildPopupView = PopupView;

/// Offers a hut that is not built yet. The hut hides the window once it stands.
class BuildPopupControl : public PopupControl<BuildPopupControl> {
 public:
  Ref<HutBuildPurchaseControl> buildPurchaseControl;

  BuildPopupModel& model() const { return object().Get<BuildPopupModel>(); }

  void ShowBuildPopup(const HutBuildPurchaseModel& buildPurchase);
  void HidePanel() { Hide(); }
};

}  // namespace yarl
