#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "settlement/balance/enumerations.h"

namespace yarl {

struct ResourceAmount {
  ResourceName resource;
  float amount;

  bool operator==(const ResourceAmount&) const = default;
};

/// A price, a reward or a goal: an amount each of some resources, in the order they were added.
class ResourceAmounts {
 public:
  ResourceAmounts() = default;
  ResourceAmounts(std::initializer_list<ResourceAmount> entries);

  /// Throws `std::invalid_argument` when the resource is listed already.
  void Add(ResourceName resource, float amount);
  std::optional<float> Find(ResourceName resource) const;
  /// Throws `std::out_of_range` when the resource is not listed.
  float At(ResourceName resource) const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const ResourceAmounts&) const = default;

 private:
  std::vector<ResourceAmount> entries_;
};

}  // namespace yarl
