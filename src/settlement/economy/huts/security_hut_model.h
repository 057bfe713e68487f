#pragma once

#include "settlement/economy/huts/decorative_hut_model.h"

namespace yarl {

/// A defensive hut. Its security parameter grows by the same step with each level.
class SecurityHutModel : public DecorativeHutModel {
 public:
  using DecorativeHutModel::DecorativeHutModel;

  float currSecurityParameter() const { return SecurityAfter(level - 1); }
  float nextSecurityParameter() const { return SecurityAfter(level); }

 private:
  float SecurityAfter(int upgrades) const {
    return parameters.securityBase + parameters.securityCoeff * static_cast<float>(upgrades);
  }
};

/// Its security parameter is the damage of one shot.
class TowerHutModel final : public SecurityHutModel {
 public:
  using SecurityHutModel::SecurityHutModel;
};

/// Its security parameter is the health with which the settlement begins a fight.
class StockadeHutModel final : public SecurityHutModel {
 public:
  using SecurityHutModel::SecurityHutModel;

  /// Never saved.
  float currentHealth = 0;
};

}  // namespace yarl
