/*
 * Translates enumerators to texts and back, and relates huts, resources, settlements and leaders
 * to each other, by means of constant tables. One direction uses the enumerator's number as an
 * index, the other searches the table and turns the place found into an enumerator. Each table
 * must therefore keep the order of its enumeration, or both directions give wrong answers without
 * an error.
 */
#include "settlement/balance/object_keys.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace yarl::ObjectKeys {
namespace {

// Both in the order of `SettlementName`.
constexpr std::array kCampaignNumbers{1, 2, 3, 5, 4, 0};
constexpr std::array kGoods{ResourceName::trinkets, ResourceName::berries, ResourceName::dishes,
                            ResourceName::herbs,    ResourceName::fat,     ResourceName::influence};

// In the order of `HutName`, as far as the huts produce.
constexpr std::array kProducts{ResourceName::wood,     ResourceName::stone,   ResourceName::iron,
                               ResourceName::meat,     ResourceName::leather, ResourceName::fish,
                               ResourceName::influence};

// The checked `at` makes a value beyond the table throw `std::out_of_range` instead of reading
// past its end.
auto At(const auto& table, auto value) { return table.at(static_cast<std::size_t>(value)); }

template <class T>
std::string KeyOf(T value) {
  return At(EnumNames<T>::kValues, value);
}

template <class T>
[[noreturn]] void ThrowUnknown(std::string_view key) {
  throw std::out_of_range(fmt::format("there is no {} for \"{}\"", EnumNames<T>::kType, key));
}

/// The value of `T` that has `entry` at its place in the table.
template <class T>
T Find(const auto& table, auto entry, std::string_view entryKey) {
  const auto found = std::find(table.begin(), table.end(), entry);
  if (found == table.end()) ThrowUnknown<T>(entryKey);
  // The place is the answer: berries stands at place 1 of `kGoods`, so it yields the settlement
  // numbered 1.
  return static_cast<T>(found - table.begin());
}

template <class T>
T ValueOf(std::string_view key) {
  return Find<T>(EnumNames<T>::kValues, key, key);
}

}  // namespace

std::string GetResString(ResourceName resource) { return KeyOf(resource); }
ResourceName GetResName(std::string_view key) { return ValueOf<ResourceName>(key); }
std::string GetHutString(HutName hut) { return KeyOf(hut); }
HutName GetHutName(std::string_view key) { return ValueOf<HutName>(key); }
std::string GetTypeString(HutType type) { return KeyOf(type); }
HutType GetTypeName(std::string_view key) { return ValueOf<HutType>(key); }
std::string GetUpgradeString(UpgradeType type) { return KeyOf(type); }
UpgradeType GetUpgradeType(std::string_view key) { return ValueOf<UpgradeType>(key); }
std::string GetMissionString(MissionType type) { return KeyOf(type); }
MissionType GetMissionType(std::string_view key) { return ValueOf<MissionType>(key); }

std::string GetSettlString(SettlementName settlement) {
  return settlement == SettlementName::Our ? "" : KeyOf(settlement);
}

SettlementName GetSettlName(std::string_view key) {
  // The own settlement is written as the empty key, so its name in the table is refused here. That
  // leaves one accepted key for it, the one `GetSettlString` gives.
  if (key == KeyOf(SettlementName::Our)) ThrowUnknown<SettlementName>(key);
  return key.empty() ? SettlementName::Our : ValueOf<SettlementName>(key);
}

ResourceName GetHutsResource(HutName hut) {
  // The two defensive huts have no product in `kProducts`, so they are answered before the table
  // is asked.
  const bool defends = hut == HutName::tower || hut == HutName::stockade;
  return defends ? ResourceName::nothing : At(kProducts, hut);
}

// Searches the table that `GetHutsResource` indexes. A resource that no hut makes, `nothing`
// included, throws.
HutName GetResourcesHut(ResourceName resource) {
  return Find<HutName>(kProducts, resource, KeyOf(resource));
}

std::string GetLeaderString(SettlementName settlement) {
  if (settlement == SettlementName::Our) ThrowUnknown<LeaderName>(KeyOf(settlement));
  // The cast needs `LeaderName` to list the leaders in the order of their settlements.
  return KeyOf(static_cast<LeaderName>(settlement));
}

int GetSettlNumber(SettlementName settlement) { return At(kCampaignNumbers, settlement); }

SettlementName GetRedsProducingResource(ResourceName resource) {
  return Find<SettlementName>(kGoods, resource, KeyOf(resource));
}

}  // namespace yarl::ObjectKeys
