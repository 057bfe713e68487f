/*
 * Holds a producing hut's two upgrade lines and its store. A line's current and next values are
 * worked out from its level and the balance, then scaled by the line's multiplier. Only the levels
 * and the filling are saved, so loading goes through Reset to work the values out again. The
 * chief's hut replaces the rate formula alone.
 */
#include "settlement/economy/huts/producing_hut_model.h"

#include <algorithm>

#include "engine/storage/stores.h"
#include "settlement/balance/object_keys.h"

namespace yarl {
namespace {

constexpr auto kRateLevel = "RateLevel";
constexpr auto kCapacityLevel = "CapacityLevel";
constexpr auto kStorageFilling = "StorageFilling";

}  // namespace

ProducingHutModel::ProducingHutModel(HutName hut, bool loadData)
    : DecorativeHutModel(hut), producibleResource(ObjectKeys::GetHutsResource(hut)) {
  Reset(DEFAULT_RATELEVEL, DEFAULT_CAPACITYLEVEL, DEFAULT_STORAGEFILLING);
  if (loadData) LoadAndRegister();
}

float ProducingHutModel::CountRate(int atLevel) const {
  // The balance gives the rate's growth as a share: base 2 and coefficient 0.5 make 4.5 at level
  // 3. CountCapacity takes its coefficient as the whole factor.
  return Grown(parameters.rateBase, parameters.rateCoeff + 1, atLevel);
}

float ProducingHutModel::CountCapacity(int atLevel) const {
  return Grown(parameters.capacityBase, parameters.capacityCoeff, atLevel);
}

void ProducingHutModel::SetRateLevel(int rateLevel) {
  rate_.level = rateLevel;
  // CountRate's result must go in unscaled, since the setter applies the multiplier.
  SetCurrentRate(CountRate(rateLevel));
  SetNextRate(CountRate(rateLevel + 1));
}

void ProducingHutModel::SetCapacityLevel(int capacityLevel) {
  capacity_.level = capacityLevel;
  SetCurrentCapacity(CountCapacity(capacityLevel));
  SetNextCapacity(CountCapacity(capacityLevel + 1));
}

void ProducingHutModel::Line::SetMultiplier(float value) {
  // Takes the old multiplier out before applying the new one, so they replace each other instead
  // of piling up: 9 under 2 becomes 13.5 under 3. The multiplier must not be zero, as the next
  // change divides by it.
  current = current / multiplier * value;
  next = next / multiplier * value;
  multiplier = value;
}

ResourceAmounts ProducingHutModel::GetUpgradePrice(UpgradeType type) const {
  const HutParameters& hut = parameters;
  switch (type) {
    case UpgradeType::rate:
      return Grown(hut.upgradeRatePriceBase, hut.upgradeRatePriceCoeff, rate_.level);
    case UpgradeType::capacity:
      return Grown(hut.upgradeCapacityPriceBase, hut.upgradeCapacityPriceCoeff, capacity_.level);
    default: return NoSuchUpgrade();
  }
}

bool ProducingHutModel::CheckLevel(int wanted, bool allCharacteristics) const {
  // With rate 3 and capacity 5, level 4 is reached by one line but not by all.
  const auto [lower, higher] = std::minmax(rate_.level, capacity_.level);
  return (allCharacteristics ? lower : higher) >= wanted;
}

void ProducingHutModel::SaveData() {
  DecorativeHutModel::SaveData();
  FileStore::SetInt(hutNameString + kRateLevel, rate_.level);
  FileStore::SetInt(hutNameString + kCapacityLevel, capacity_.level);
  FileStore::SetFloat(hutNameString + kStorageFilling, storageFilling);
}

void ProducingHutModel::LoadSavedData() {
  DecorativeHutModel::LoadSavedData();
  Reset(ReadLevel(kRateLevel, DEFAULT_RATELEVEL), ReadLevel(kCapacityLevel, DEFAULT_CAPACITYLEVEL),
        ReadAmount(hutNameString + kStorageFilling, DEFAULT_STORAGEFILLING));
}

void ProducingHutModel::TutorData() {
  DecorativeHutModel::TutorData();
  Reset(DEFAULT_RATELEVEL, DEFAULT_CAPACITYLEVEL, DEFAULT_STORAGEFILLING);
}

void ProducingHutModel::Reset(int rateLevel, int capacityLevel, float filling) {
  SetRateLevel(rateLevel);
  SetCapacityLevel(capacityLevel);
  // Written directly, without a cut to the capacity; IsFull also holds for a filling above it.
  storageFilling = filling;
  isProducing_ = false;
}

YarlHutModel::YarlHutModel(HutName hut, bool loadData) : ProducingHutModel(hut) {
  SetRateLevel(DEFAULT_RATELEVEL);  // The base could not yet count by this class's formula.
  // Loading waits until here so that rates from saved levels use this class's CountRate.
  if (loadData) LoadAndRegister();
}

float YarlHutModel::CountRate(int atLevel) const {
  const auto x = static_cast<float>(atLevel);
  const auto [a, b, c] = parameters.rateCoeff3;
  // With coefficients 1, 2 and 3, level 2 gives 4 + 4 + 3 = 11.
  return x * x * a + b * x + c;
}

}  // namespace yarl
