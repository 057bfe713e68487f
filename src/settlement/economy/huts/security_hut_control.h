#pragma once

#include "settlement/economy/huts/decorative_hut_control.h"

namespace yarl {

class SecurityHutModel;
class StockadeHutModel;
class StockadeHutView;
class TowerHutModel;
class TowerHutView;

/// A defensive hut, with one line of upgrades that has no end. One that is not built takes no part
/// in the start or the finish of a defence.
class SecurityHutControl : public DecorativeHutControl {
 public:
  SecurityHutModel& modelSec() const;
  DecorativeHutView& viewSec() const { return viewDecor(); }
  float currSecurityParameter() const;

  UpgradePurchases GetUpgradePurchases() override;
};

class TowerHutControl : public SecurityHutControl {
 public:
  TowerHutControl() { hutName = HutName::tower; }

  static TowerHutModel& modelTower();
  TowerHutView& viewTower() const;

  void StartDefense() const;
  void FinishDefense() const;
};

class StockadeHutControl : public SecurityHutControl {
 public:
  StockadeHutControl() { hutName = HutName::stockade; }

  static StockadeHutModel& modelStockade();
  StockadeHutView& viewStockade() const;

  static float currentHealth();
  void SetCurrentHealth(float health) const;

  /// Shows the health bar, at full health.
  void StartDefense() const;
  void FinishDefense() const;
};

}  // namespace yarl
