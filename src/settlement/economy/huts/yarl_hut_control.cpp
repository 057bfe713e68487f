/*
 * Runs the chief's hut: a routine adds influence to the stock once a second, and the room left for
 * people sets the size and price of the next invitation. The hut's filling is the settlement's
 * population, which ResourceControl keeps. Upgrades of rate and capacity also update the invite
 * button when the hut's own window is there.
 */
#include "settlement/economy/huts/yarl_hut_control.h"

#include "engine/core/numbers.h"
#include "screens/windows/huts/info_popup.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/huts/producing_hut_view.h"
#include "settlement/economy/stock/resource_control.h"

namespace yarl {

YarlHutModel& YarlHutControl::modelYarl() { return HutModelsDictionary::GetYarlHutModel(); }
YarlHutView& YarlHutControl::viewYarl() const { return object().Get<YarlHutView>(); }
ResourceName YarlHutControl::StoringResource() const { return YarlHutModel::storingResource; }
float YarlHutControl::Filling() const { return ResourceControl::PopulationOfSettlement(); }

float YarlHutControl::PopulationAddition() const {
  // A settlement with more people than room invites nobody: with a capacity of 20 and 23 settlers,
  // -3 becomes 0, and the price becomes 0 with it.
  return std::clamp(Capacity() - Filling(), 0.f, YarlHutModel::DEFAULT_SETTLERS_NUMBER);
}

float YarlHutControl::PopulationAdditionInfluencePrice() const {
  return RoundHalfEven(PopulationAddition() * YarlHutModel::DEFAULT_SETTLER_PRICE);
}

void YarlHutControl::SetHutInStart() {
  ProducingHutControl::SetHutInStart();
  StartProduction();
}

void YarlHutControl::Open(InfoPopupControl& window) {
  window.ShowYarlHutInfo(*this, GetUpgradePurchases());
}

void YarlHutControl::RateUpgradeResult() {
  ProducingHutControl::RateUpgradeResult();
  if (const auto window = OwnWindow()) window->SetInviteButton(*this);
}

void YarlHutControl::CapacityUpgradeResult() {
  ProducingHutControl::CapacityUpgradeResult();
  // The stock of place is a stored amount that does not follow the capacity by itself, so it is
  // counted again after each capacity upgrade.
  ResourceControl::RecountPlace();
  if (const auto window = OwnWindow()) window->SetInviteButton(*this);
}

void YarlHutControl::StartProduction() {
  // A hut that is not built starts nothing, and a routine that still runs is kept, so repeated
  // calls do not pay twice.
  if (IsBuilt() && !production_.IsRunning()) production_ = Start(Production());
}

Routine YarlHutControl::Production() {
  for (;;) {
    // The wait comes first, so the first payment falls one second after the start. The rate is
    // read anew in each round, and an upgrade counts from the next payment.
    co_await Seconds(1);
    const float rate = modelYarl().CurrentRate();
    ResourceControl::AddResources(ResourceName::influence, rate);
    viewYarl().ShowInfluence(GetCurrentStage(LookLevel()), rate);
  }
}

}  // namespace yarl
