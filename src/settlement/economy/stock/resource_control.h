#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "settlement/balance/resource_amounts.h"

namespace yarl {

struct Picture;
class ResourceCounterNew;
class ResourceModel;

/// The one way to read, add to and spend the stock. There is no stock of `nothing`: asking for it
/// throws `std::out_of_range`.
///
/// As a component it keeps one bar of counters up to date.
class ResourceControl : public Component {
 public:
  /// A resource and its new amount.
  using ResourceNumberChanged = Event<ResourceName, float>;

  /// The most that a stock holds, so that no sum of amounts overflows.
  static constexpr float kMostAmount = std::numeric_limits<float>::max();

  static inline PerRun<ResourceNumberChanged> resourceNumberChanged;
  static inline PerRun<Event<float>> influenceFromRedsReceived;

  /// One for each stock but `place`. A change that finds no counter is logged as an error.
  std::vector<Ref<ResourceCounterNew>> resourceCounters;

  static ResourceModel& Model();

  static float GetResourceNumber(ResourceName resource);
  static void ChangeResourcesNumber(ResourceName resource, float amount);
  /// Ignores a value that is not positive, and stops at `kMostAmount`. Settlers also take up room.
  static void AddResources(ResourceName resource, float value);
  /// Ignores a value that is not positive, and does not ask whether the stock covers it.
  static void SpendResources(ResourceName resource, float value);
  static bool TrySpendResources(ResourceName resource, float value);
  /// Spends all of the price or none of it.
  static bool TrySpendResources(const ResourceAmounts& price);
  static bool IsEnoughResources(ResourceName resource, float value);
  static bool IsEnoughResources(const ResourceAmounts& price);

  static float PopulationOfSettlement();
  /// Sets `place` to the room that the chief's hut has left.
  static void RecountPlace();
  static float InfluenceFromReds();
  static void SetInfluenceFromReds(float influence);

  static std::shared_ptr<const Picture> GetResourceSprite(ResourceName resource);

 private:
  void OnEnable() override;
  void OnStart() override { RefreshCounters(); }

  void RefreshCounters();
  void SetCounter(ResourceName resource, float amount);
};

}  // namespace yarl
