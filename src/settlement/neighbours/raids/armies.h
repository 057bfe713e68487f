#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace yarl {

class RedControl;
class Slider;
class StockadeHutControl;
class TowerHutControl;

/// One side of a fight.
class IFightControl {
 public:
  virtual ~IFightControl() = default;

  virtual float maxHealth() const = 0;
  /// Of one shot.
  virtual float currentDamage() const = 0;
  virtual float currentHealth() const = 0;
  virtual void SetCurrentHealth(float health) = 0;

  /// Answers whether the side is still alive.
  bool GetShot(float damage);
  /// Enters the fight, and answers the side's damage.
  virtual float CreateArmy() = 0;
  virtual void DestroyArmy() = 0;
};

/// The raiders: figures that share one health bar, and grow stronger with the chief's hut.
class RedsManager : public Component, public IFightControl {
 public:
  static inline PerRun<float> damageBase{20.f};
  static inline PerRun<float> damageCoeff{10.f};
  static inline PerRun<float> healthBase{100.f};
  static inline PerRun<float> healthCoeff{100.f};

  std::vector<Ref<RedControl>> reds;
  /// Its object is active only during a fight; the builder leaves it off.
  Ref<Slider> healthSlider;

  float maxHealth() const override;
  float currentDamage() const override;
  float currentHealth() const override { return currentHealth_; }
  void SetCurrentHealth(float health) override;
  float CreateArmy() override;
  void DestroyArmy() override;

 private:
  float currentHealth_ = 0;
};

/// The settlement's side: the tower shoots and the stockade takes the blows.
class SettlementManager : public Component, public IFightControl {
 public:
  Ref<TowerHutControl> towerControl;
  Ref<StockadeHutControl> stockadeControl;

  float maxHealth() const override;
  float currentDamage() const override;
  float currentHealth() const override;
  void SetCurrentHealth(float health) override;
  float CreateArmy() override;
  void DestroyArmy() override;
};

}  // namespace yarl
