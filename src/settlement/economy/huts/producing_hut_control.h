#pragma once

#include "settlement/economy/huts/decorative_hut_control.h"

namespace yarl {

class ProducingHutModel;
class ProducingHutView;

/// A hut that fills its store second by second until the store is full, and for the time away too.
class ProducingHutControl : public DecorativeHutControl {
 public:
  /// Some hut's production has ended on a full store.
  static inline PerRun<Event<>> storageFull;

  Event<float> fillingChanged;
  Event<bool> producingStatusChanged;

  ProducingHutModel& ModelProd() const;
  ProducingHutView& ViewProd() const;
  ResourceName ProducibleResource() const;
  /// What `Filling` and `Capacity` count.
  virtual ResourceName StoringResource() const { return ProducibleResource(); }
  virtual float Filling() const;
  float Capacity() const;

  void SetHutInStart() override;
  HutBuildPurchaseModel GetBuildPurchase() override;
  /// The rate's offer and then the capacity's, each for as long as its numbers can still be shown.
  UpgradePurchases GetUpgradePurchases() override;
  void BuildResult() override;
  virtual void RateUpgradeResult();
  virtual void CapacityUpgradeResult();

  virtual void StartProduction();
  virtual void StopProduction();
  /// Moves the nearest whole amount to the stock. The rest stays, and may be half a unit in debt.
  virtual void PickUpResources();

  /// Cut to the capacity, which stops production.
  void ChangeStorageFilling(float value);
  void AddToStorageFilling(float delta);
  /// Adds the whole units that so many seconds away have produced.
  void AddToStorageFilling(int passedTime);

 protected:
  void OnEnable() override;
  void OnDisable() override { StopProduction(); }

  int LookLevel() const override;
  void Open(InfoPopupControl& window) override;
  // What the hut listens to while it is enabled.
  virtual void ViewSubscriptions();
  virtual void OtherSubscriptions();
  virtual Routine Production();

  RoutineHandle production_;

 private:
  void SetProducing(bool producing);
};

}  // namespace yarl
