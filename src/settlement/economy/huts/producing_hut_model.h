#pragma once

#include "settlement/economy/huts/decorative_hut_model.h"

namespace yarl {

/// A hut with a store and two lines of upgrades: how fast the store fills, and how much it holds.
class ProducingHutModel : public DecorativeHutModel {
 public:
  static constexpr int DEFAULT_RATELEVEL = 1;
  static constexpr int DEFAULT_CAPACITYLEVEL = 1;
  static constexpr float DEFAULT_STORAGEFILLING = 0;

  const ResourceName producibleResource;
  float storageFilling = DEFAULT_STORAGEFILLING;

  explicit ProducingHutModel(HutName hut, bool loadData = false);

  /// Not saved: each start of play decides it anew.
  virtual bool isProducing() const { return isProducing_; }
  void SetProducing(bool producing) { isProducing_ = producing; }
  bool IsFull() const { return storageFilling >= CurrentCapacity(); }
  /// Seconds for one unit.
  float productionTime() const { return 1 / CurrentRate(); }

  // What a level gives before the multiplier.
  virtual float CountRate(int atLevel) const;
  float CountCapacity(int atLevel) const;

  // Units a second. The setters of the two values apply the multiplier.
  int RateLevel() const { return rate_.level; }
  void SetRateLevel(int rateLevel);
  float CurrentRate() const { return rate_.current; }
  void SetCurrentRate(float rate) { rate_.current = rate * rate_.multiplier; }
  float NextRate() const { return rate_.next; }
  void SetNextRate(float rate) { rate_.next = rate * rate_.multiplier; }
  float BoosterRate() const { return rate_.multiplier; }
  void SetBoosterRate(float multiplier) { rate_.SetMultiplier(multiplier); }

  // Likewise for the store.
  int capacityLevel() const { return capacity_.level; }
  void SetCapacityLevel(int capacityLevel);
  float CurrentCapacity() const { return capacity_.current; }
  void SetCurrentCapacity(float capacity) { capacity_.current = capacity * capacity_.multiplier; }
  float NextCapacity() const { return capacity_.next; }
  void SetNextCapacity(float capacity) { capacity_.next = capacity * capacity_.multiplier; }
  float CapacityCoef() const { return capacity_.multiplier; }
  void SetCapacityCoef(float multiplier) { capacity_.SetMultiplier(multiplier); }

  ResourceAmounts GetUpgradePrice(UpgradeType type) const override;
  bool CheckLevel(int wanted, bool allCharacteristics) const override;

  void SaveData() override;
  void LoadSavedData() override;
  void TutorData() override;

 private:
  struct Line {
    void SetMultiplier(float value);

    int level = 1;
    float multiplier = 0.5f;
    float current = 0;
    float next = 0;
  };

  void Reset(int rateLevel, int capacityLevel, float filling);

  Line rate_;
  Line capacity_;
  bool isProducing_ = false;
};

/// The chief's hut. Its rate is influence, and its capacity is the room for settlers.
class YarlHutModel final : public ProducingHutModel {
 public:
  /// The most that one invitation brings.
  static constexpr float DEFAULT_SETTLERS_NUMBER = 5;
  /// Influence for each.
  static constexpr float DEFAULT_SETTLER_PRICE = 20;
  static constexpr ResourceName storingResource = ResourceName::population;

  explicit YarlHutModel(HutName hut, bool loadData = false);

  bool isProducing() const override { return isBuilt; }
  float CountRate(int atLevel) const override;
};

}  // namespace yarl
