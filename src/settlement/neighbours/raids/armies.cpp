/*
 * Gives the fight two sides behind one interface: raiders, whose health is held here and mirrored
 * on a slider, and the settlement, whose health is held by the stockade. `CreateArmy()` comes
 * first, since it fills the raiders' health and answers the damage that the caller then passes to
 * the other side's `GetShot()`. `DestroyArmy()` ends the fight for the huts or figures.
 */
#include "settlement/neighbours/raids/armies.h"

#include "engine/ui/controls.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/huts/security_hut_control.h"
#include "settlement/neighbours/raids/red.h"

namespace yarl {
namespace {

constexpr float kWalkingSeconds = 3;

/// The base value is that of level 2.
float Strength(float base, float coeff, int level) {
  // Linear in the level: base 20 and coefficient 10 give 20 at level 2 and 40 at level 4.
  return base + coeff * static_cast<float>(level - 2);
}

// A hut that is not built counts as 0, so without a tower the settlement deals no damage.
float Security(const SecurityHutControl& hut) {
  return hut.IsBuilt() ? hut.currSecurityParameter() : 0;
}

}  // namespace

// Health is read back after it is set, so the answer follows what the side really stored. Exactly
// 0 is dead: 30 health hit by 30 answers false.
bool IFightControl::GetShot(float damage) {
  SetCurrentHealth(currentHealth() - damage);
  return currentHealth() > 0;
}

float RedsManager::maxHealth() const {
  return Strength(*healthBase, *healthCoeff,
                  HutModelsDictionary::GetCapacityLevel(HutName::yarlHut));
}

float RedsManager::currentDamage() const {
  return Strength(*damageBase, *damageCoeff, HutModelsDictionary::GetRateLevel(HutName::yarlHut));
}

void RedsManager::SetCurrentHealth(float health) {
  currentHealth_ = health;
  healthSlider->SetValue(health);
}

float RedsManager::CreateArmy() {
  for (const auto& red : reds) red->StartAttack(kWalkingSeconds);
  healthSlider->SetMaxValue(maxHealth());
  SetCurrentHealth(maxHealth());
  healthSlider->object().SetActive(true);
  return currentDamage();
}

void RedsManager::DestroyArmy() {
  healthSlider->object().SetActive(false);
  for (const auto& red : reds) red->FinishAttack();
}

float SettlementManager::maxHealth() const { return Security(*stockadeControl); }

float SettlementManager::currentDamage() const { return Security(*towerControl); }

float SettlementManager::currentHealth() const { return stockadeControl->currentHealth(); }

void SettlementManager::SetCurrentHealth(float health) {
  stockadeControl->SetCurrentHealth(health);
}

float SettlementManager::CreateArmy() {
  const float damage = currentDamage();
  towerControl->StartDefense();
  stockadeControl->StartDefense();
  return damage;
}

void SettlementManager::DestroyArmy() {
  towerControl->FinishDefense();
  stockadeControl->FinishDefense();
}

}  // namespace yarl
