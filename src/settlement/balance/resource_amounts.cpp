/*
 * Keeps the amounts in a vector that is searched from the front, and lets entries in only through
 * `Add`, so that no resource is listed twice.
 */
#include "settlement/balance/resource_amounts.h"

#include <algorithm>
#include <stdexcept>

#include "settlement/balance/object_keys.h"

namespace yarl {

ResourceAmounts::ResourceAmounts(std::initializer_list<ResourceAmount> entries) {
  for (const auto& [resource, amount] : entries) Add(resource, amount);
}

void ResourceAmounts::Add(ResourceName resource, float amount) {
  // This asks whether an entry exists, not what it holds, so a resource listed with an amount of 0
  // still counts as listed.
  if (Find(resource)) {
    throw std::invalid_argument(ObjectKeys::GetResString(resource) + " is listed twice");
  }
  entries_.push_back({resource, amount});
}

std::optional<float> ResourceAmounts::Find(ResourceName resource) const {
  const auto found = std::ranges::find(entries_, resource, &ResourceAmount::resource);
  if (found == entries_.end()) return std::nullopt;
  return found->amount;
}

float ResourceAmounts::At(ResourceName resource) const {
  if (const auto amount = Find(resource)) return *amount;
  throw std::out_of_range(ObjectKeys::GetResString(resource) + " is not listed");
}

}  // namespace yarl
