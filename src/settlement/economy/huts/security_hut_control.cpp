/*
 * Builds the upgrade offer of a defensive hut, and carries the start and finish of a defence over
 * to the looks of the tower and the stockade. Each call looks its model up in HutModelsDictionary
 * and its view on the control's own object. The stockade's health lives in its model, and
 * SetCurrentHealth writes it there and to the slider together.
 */
#include "settlement/economy/huts/security_hut_control.h"

#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/huts/security_hut_view.h"

namespace yarl {

SecurityHutModel& SecurityHutControl::modelSec() const {
  return HutModelsDictionary::GetSecurityHutModel(hutName);
}

float SecurityHutControl::currSecurityParameter() const {
  return modelSec().currSecurityParameter();
}

UpgradePurchases SecurityHutControl::GetUpgradePurchases() {
  HutUpgradePurchaseModel offer = MakeOffer(UpgradeType::security, modelSec().level,
                                            ResultOf(&DecorativeHutControl::UpgradeResult));
  offer.currentParameterValue = currSecurityParameter();
  // The offer shows the gain, not the new total. With a base of 10 and a coefficient of 5, level 3
  // gives 10 + 5 * 2 = 20 now and 25 next, so the increment is 5.
  offer.incrementParameterlValue = modelSec().nextSecurityParameter() - currSecurityParameter();
  return {offer};
}

TowerHutModel& TowerHutControl::modelTower() { return HutModelsDictionary::GetTowerHutModel(); }
TowerHutView& TowerHutControl::viewTower() const { return object().Get<TowerHutView>(); }

void TowerHutControl::StartDefense() const {
  if (IsBuilt()) viewTower().Show();
}

void TowerHutControl::FinishDefense() const {
  if (IsBuilt()) viewTower().Hide();
}

StockadeHutModel& StockadeHutControl::modelStockade() {
  return HutModelsDictionary::GetStockadeHutModel();
}

StockadeHutView& StockadeHutControl::viewStockade() const {
  return object().Get<StockadeHutView>();
}

float StockadeHutControl::currentHealth() { return modelStockade().currentHealth; }

void StockadeHutControl::SetCurrentHealth(float health) const {
  modelStockade().currentHealth = health;
  viewStockade().ShowHealth(health);
}

void StockadeHutControl::StartDefense() const {
  if (!IsBuilt()) return;
  // The slider gets its maximum first, so that the full health set next is not measured against
  // the maximum of a lower level.
  viewStockade().ShowHealthSlider(currSecurityParameter());
  SetCurrentHealth(currSecurityParameter());
}

void StockadeHutControl::FinishDefense() const {
  // Only the slider goes. The model keeps the last health until it is set again, as the next
  // StartDefense does.
  if (IsBuilt()) viewStockade().HideHealthSlider();
}

}  // namespace yarl
