#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "settlement/balance/resource_amounts.h"

namespace yarl {

using HutPurchaseResult = std::function<void()>;

/// Something that a hut offers: its price, and what happens once it is paid for.
struct HutPurchaseModel {
  HutName hutName = HutName::woodHut;
  ResourceAmounts priceDic;
  HutPurchaseResult purchaseResult;
};

struct HutBuildPurchaseModel : HutPurchaseModel {
  /// What the hut produces or, for an upgrade of its capacity, holds.
  ResourceName resourceName = ResourceName::nothing;
};

struct HutUpgradePurchaseModel : HutBuildPurchaseModel {
  UpgradeType upgradeType = UpgradeType::none;
  /// The line's level and value before the upgrade, and what the upgrade adds to the value.
  int currLevel = 1;
  float currentParameterValue = 0;
  float incrementParameterlValue = 0;
  /// The hut as it will look afterwards.
  Template hutPreview;
  bool isSkinNew = false;
};

using UpgradePurchases = std::vector<HutUpgradePurchaseModel>;

}  // namespace yarl
