/*
 * Runs a producing hut: a routine adds the current rate to the store each second until it is full,
 * and picking up or a larger capacity sets it going again. Changes to the filling pass through
 * ChangeStorageFilling, which cuts to the capacity, tells listeners, stops production on a full
 * store and refreshes the counter. The model holds the numbers, the view shows them, and
 * SetProducing keeps the two in step.
 */
#include "settlement/economy/huts/producing_hut_control.h"

#include "engine/core/numbers.h"
#include "screens/windows/huts/info_popup.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/huts/producing_hut_view.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/persistence/game_scene_manager.h"

namespace yarl {
namespace {

constexpr float kRateLimit = 1e30f;
constexpr float kCapacityLimit = 1e33f;

}  // namespace

ProducingHutModel& ProducingHutControl::ModelProd() const {
  return HutModelsDictionary::GetProducingHutModel(hutName);
}

ProducingHutView& ProducingHutControl::ViewProd() const { return object().Get<ProducingHutView>(); }

ResourceName ProducingHutControl::ProducibleResource() const {
  return ModelProd().producibleResource;
}

float ProducingHutControl::Filling() const { return ModelProd().storageFilling; }
float ProducingHutControl::Capacity() const { return ModelProd().CurrentCapacity(); }
// Because the look follows the capacity, only CapacityUpgradeResult has to call UpdateLook.
int ProducingHutControl::LookLevel() const { return ModelProd().capacityLevel(); }

void ProducingHutControl::OnEnable() {
  DecorativeHutControl::OnEnable();
  ViewSubscriptions();
  OtherSubscriptions();
  // Without a look the hut has not been set up yet, and SetHutInStart or BuildResult will start
  // production instead.
  if (viewDecor().currentHut()) StartProduction();  // Back from behind the region map.
}

void ProducingHutControl::ViewSubscriptions() {
  WhileEnabled(ViewProd().pickUpButtonClick.Subscribe([this] { PickUpResources(); }));
}

void ProducingHutControl::OtherSubscriptions() {
  WhileEnabled(GameSceneManager::timeHasPassed->Subscribe(
      [this](int seconds) { AddToStorageFilling(seconds); }));
}

void ProducingHutControl::SetHutInStart() {
  DecorativeHutControl::SetHutInStart();
  if (!IsBuilt()) return;
  ViewProd().ChangeCounterText(Filling());
  // StartProduction would raise storageFull for a store that was already full when saved, and
  // would leave the view's state unset.
  if (ModelProd().IsFull()) {
    ViewProd().SetProducingState(false);
  } else {
    StartProduction();
  }
}

void ProducingHutControl::Open(InfoPopupControl& window) {
  window.ShowProducingHutInfo(*this, GetUpgradePurchases());
}

HutBuildPurchaseModel ProducingHutControl::GetBuildPurchase() {
  HutBuildPurchaseModel purchase = DecorativeHutControl::GetBuildPurchase();
  purchase.resourceName = ProducibleResource();
  return purchase;
}

UpgradePurchases ProducingHutControl::GetUpgradePurchases() {
  const ProducingHutModel& model = ModelProd();
  UpgradePurchases offers;
  if (model.CurrentRate() < kRateLimit) {
    auto& offer = offers.emplace_back(MakeOffer(UpgradeType::rate, model.RateLevel(),
                                                ResultOf(&ProducingHutControl::RateUpgradeResult)));
    offer.resourceName = ProducibleResource();
    offer.currentParameterValue = model.CurrentRate();
    // Shown as a gain, not a total: a rate of 4 now and 6 at the next level gives 2.
    offer.incrementParameterlValue = model.NextRate() - model.CurrentRate();
  }
  if (model.CurrentCapacity() < kCapacityLimit) {
    auto& offer =
        offers.emplace_back(MakeOffer(UpgradeType::capacity, model.capacityLevel(),
                                      ResultOf(&ProducingHutControl::CapacityUpgradeResult)));
    // A derived hut may store something other than what it produces, so the two offers name their
    // resources separately.
    offer.resourceName = StoringResource();
    offer.currentParameterValue = model.CurrentCapacity();
    offer.incrementParameterlValue = model.NextCapacity() - model.CurrentCapacity();
  }
  return offers;
}

void ProducingHutControl::BuildResult() {
  DecorativeHutControl::BuildResult();
  ViewProd().ChangeCounterText(Filling());
  StartProduction();
}

void ProducingHutControl::RateUpgradeResult() {
  // A running routine reads the rate anew each second, so it needs no restart.
  ModelProd().SetRateLevel(ModelProd().RateLevel() + 1);
  hutUpgraded->Raise();
  FinishUpgrade();
}

void ProducingHutControl::CapacityUpgradeResult() {
  ModelProd().SetCapacityLevel(ModelProd().capacityLevel() + 1);
  hutUpgraded->Raise();
  UpdateLook();
  // A hut that had stopped on a full store has room again once the level is raised. If it is still
  // producing, this does nothing.
  StartProduction();
  FinishUpgrade();
  if (const auto window = OwnWindow()) window->SetPickupButton(*this);
}

void ProducingHutControl::StartProduction() {
  // The second test prevents two routines from filling one store. A YarlHutModel reports producing
  // whenever it is built, so this version never starts a routine for it.
  if (!IsBuilt() || ModelProd().isProducing()) return;
  production_ = Start(Production());
  // The flag is raised only after Start, so the StopProduction call in a routine that ends at once
  // returns at its guard.
  if (production_.IsRunning()) SetProducing(true);  // On a full store it ends at once.
}

void ProducingHutControl::StopProduction() {
  if (!ModelProd().isProducing()) return;
  production_.Stop();
  SetProducing(false);
}

void ProducingHutControl::SetProducing(bool producing) {
  // The model changes first, so listeners that ask it find the new state.
  ModelProd().SetProducing(producing);
  producingStatusChanged.Raise(producing);
  ViewProd().SetProducingState(producing);
}

Routine ProducingHutControl::Production() {
  const ProducingHutModel& model = ModelProd();
  while (!model.IsFull()) {
    co_await Seconds(1);
    // Tested again because the store may have been filled during the wait, for instance by time
    // away.
    if (!model.IsFull()) AddToStorageFilling(model.CurrentRate());
  }
  StopProduction();
  storageFull->Raise();
}

void ProducingHutControl::PickUpResources() {
  // A filling of 7.6 moves 8 and leaves -0.4; 2.5 moves 2 and leaves 0.5.
  const float amount = RoundHalfEven(Filling());
  ResourceControl::AddResources(ProducibleResource(), amount);
  AddToStorageFilling(-amount);
  // Needed after a full store has been emptied, since its routine has ended.
  StartProduction();
  ViewProd().PlayResourceSound();
}

void ProducingHutControl::ChangeStorageFilling(float value) {
  ProducingHutModel& model = ModelProd();
  // An unbuilt hut stores nothing, and a practically equal value raises no event.
  if (!model.isBuilt || Approximately(value, model.storageFilling)) return;
  // Only the top is limited: a lower bound of zero would wipe out the debt that PickUpResources
  // may leave.
  model.storageFilling = std::min(model.CurrentCapacity(), value);
  fillingChanged.Raise(model.storageFilling);
  if (model.IsFull()) StopProduction();
  ViewProd().ChangeCounterText(model.storageFilling);
}

void ProducingHutControl::AddToStorageFilling(float delta) {
  ChangeStorageFilling(ModelProd().storageFilling + delta);
}

// The overloads differ only in type: an int means seconds, a float means units.
void ProducingHutControl::AddToStorageFilling(int passedTime) {
  // Dividing by the seconds per unit gives units: at a rate of 0.25, 90 seconds make 22.5, which
  // rounds to 22.
  AddToStorageFilling(RoundHalfEven(static_cast<float>(passedTime) / ModelProd().productionTime()));
}

}  // namespace yarl
