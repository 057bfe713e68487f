#pragma once

#include <vector>

#include "settlement/balance/resource_amounts.h"

namespace yarl {

/// The balance record of one hut. What its kind does not use stays empty or 0.
struct HutParameters {
  /// A level's rate is A x level² + B x level + C.
  struct Quadratic {
    float A = 0;
    float B = 0;
    float C = 0;
  };

  HutType hutType = HutType::decorative;
  ResourceAmounts buildPriceDic;
  /// The levels at which the hut takes its next look, ascending.
  std::vector<int> newSkinLevels;

  // Decorative and defensive huts.
  ResourceAmounts upgradePriceBase;
  float upgradePriceCoeff = 0;
  float securityBase = 0;
  float securityCoeff = 0;

  // Producing huts and the chief's, which has `rateCoeff3` in place of the two fields before it.
  ResourceAmounts upgradeRatePriceBase;
  float upgradeRatePriceCoeff = 0;
  ResourceAmounts upgradeCapacityPriceBase;
  float upgradeCapacityPriceCoeff = 0;
  float capacityBase = 0;
  float capacityCoeff = 0;
  float rateBase = 0;
  float rateCoeff = 0;
  Quadratic rateCoeff3;
};

}  // namespace yarl
