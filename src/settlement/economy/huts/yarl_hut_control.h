#pragma once

#include "settlement/economy/huts/producing_hut_control.h"

namespace yarl {

class YarlHutModel;
class YarlHutView;

/// The chief's hut. It pays influence straight into the stock, though nothing for the time away,
/// and what it holds is the settlement's people.
class YarlHutControl : public ProducingHutControl {
 public:
  YarlHutControl() { hutName = HutName::yarlHut; }

  static YarlHutModel& modelYarl();
  YarlHutView& viewYarl() const;
  ResourceName StoringResource() const override;
  float Filling() const override;

  /// How many settlers the next invitation brings.
  float PopulationAddition() const;
  float PopulationAdditionInfluencePrice() const;

  void SetHutInStart() override;
  void RateUpgradeResult() override;
  void CapacityUpgradeResult() override;
  void StartProduction() override;
  void StopProduction() override { production_.Stop(); }
  void PickUpResources() override {}

 private:
  void Open(InfoPopupControl& window) override;
  void ViewSubscriptions() override {}
  void OtherSubscriptions() override {}
  Routine Production() override;
};

}  // namespace yarl
