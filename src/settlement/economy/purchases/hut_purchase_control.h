#pragma once

#include <optional>
#include <vector>

#include "settlement/economy/purchases/hut_purchase_model.h"

namespace yarl {

class HutPurchaseView;
class ResourceCounterControl;

/// A block of a window that shows a price against the stock, and sells for it or for a rewarded
/// video. Its object also carries the view of its kind.
class HutPurchaseControl : public Component {
 public:
  /// One for each resource that a price may hold. A resource without one is charged all the same.
  std::vector<Ref<ResourceCounterControl>> resourceCounters;

  /// Brings the counters and the choice of button up to date. Throws when there is no purchase.
  void SetPrice();
  /// `SetPrice`, if there is a purchase.
  void Refresh();
  void TryToBuy();
  void TryRewardBuy();

 protected:
  void OnCreate() override;
  void OnEnable() override;

  void Show(const HutPurchaseModel& purchase);

 private:
  HutPurchaseView& viewHP() const;
  void FollowStock(ResourceName changed);
  /// Needs no block: the window may be gone, or show something else, by the end of the video.
  static void RewardBuy(const HutPurchaseModel& purchase) { purchase.purchaseResult(); }

  std::optional<HutPurchaseModel> modelHP_;
  bool paying_ = false;
};

class HutBuildPurchaseControl : public HutPurchaseControl {
 public:
  void SetPurchase(const HutBuildPurchaseModel& purchase);
};

class HutUpgradePurchaseControl : public HutPurchaseControl {
 public:
  void SetPurchase(const HutUpgradePurchaseModel& purchase);
  void SetAvailability(bool isAvail);
};

}  // namespace yarl
