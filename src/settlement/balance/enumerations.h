/*
 * Fixes the game's kinds of resource, hut, upgrade, settlement, leader and mission, and gives each
 * enumeration a table of names. Values are numbered from 0 by their order, and a value's number is
 * the index of its name in kValues. A new value therefore belongs at the end, with its name at the
 * end of the matching table. kStocks and kHuts are separate lists that have to be extended by
 * hand.
 */
#pragma once

#include <array>

// The values appear in saved data and in arithmetic, so they are never renumbered.
namespace yarl {

enum class ResourceName {
  wood,
  stone,
  iron,
  meat,
  leather,
  fish,
  influence,
  /// Marks a hut that produces nothing. There is no stock of it.
  nothing,
  // This is value 8, as nothing takes 7, but it stands at index 7 in kStocks. From here on the two
  // differ by one, so a value cannot serve as an index there.
  berries,
  fat,
  herbs,
  trinkets,
  dishes,
  population,
  /// The free room for settlers.
  place,
};

enum class HutName {
  woodHut,
  stoneHut,
  ironHut,
  meatHut,
  leatherHut,
  fishHut,
  yarlHut,
  tower,
  stockade,
};

enum class HutType { decorative, producing, yarl, security };
// A zero-initialized UpgradeType is none, which holds only while none stays first.
enum class UpgradeType { none, rate, capacity, security };
enum class SettlementName { Oskirra, Tanuvek, Ilvoro, Saqterin, Norrup, Our };
enum class LeaderName { Kaweni, Orlusk, Betsami, Yeravone, Akwerudi };
enum class MissionType { level, resource, attack };

/// Every resource of which the settlement keeps a stock.
inline constexpr std::array kStocks{
    ResourceName::wood,       ResourceName::stone, ResourceName::iron,      ResourceName::meat,
    ResourceName::leather,    ResourceName::fish,  ResourceName::influence, ResourceName::berries,
    ResourceName::fat,        ResourceName::herbs, ResourceName::trinkets,  ResourceName::dishes,
    ResourceName::population, ResourceName::place};

// Holds every hut in the order of its value, so here index and value do agree: stockade is 8 in
// both.
inline constexpr std::array kHuts{HutName::woodHut, HutName::stoneHut,   HutName::ironHut,
                                  HutName::meatHut, HutName::leatherHut, HutName::fishHut,
                                  HutName::yarlHut, HutName::tower,      HutName::stockade};

/// What an enumeration is called, and what its values are, in ascending order.
template <class T>
struct EnumNames;

// The general template has no body, so an enumeration without a specialization like this one fails
// to compile when its names are asked for.
template <>
struct EnumNames<ResourceName> {
  static constexpr auto kType = "ResourceName";
  // "nothing" keeps its place at index 7 although it has no stock; leaving it out would shift the
  // names of all the later resources.
  static constexpr std::array kValues{"wood",  "stone",     "iron",    "meat",       "leather",
                                      "fish",  "influence", "nothing", "berries",    "fat",
                                      "herbs", "trinkets",  "dishes",  "population", "place"};
};

template <>
struct EnumNames<HutName> {
  static constexpr auto kType = "HutName";
  static constexpr std::array kValues{"woodHut", "stoneHut", "ironHut", "meatHut", "leatherHut",
                                      "fishHut", "yarlHut",  "tower",   "stockade"};
};

template <>
struct EnumNames<HutType> {
  static constexpr auto kType = "HutType";
  static constexpr std::array kValues{"decorative", "producing", "yarl", "security"};
};

template <>
struct EnumNames<UpgradeType> {
  static constexpr auto kType = "UpgradeType";
  static constexpr std::array kValues{"none", "rate", "capacity", "security"};
};

template <>
struct EnumNames<SettlementName> {
  static constexpr auto kType = "SettlementName";
  static constexpr std::array kValues{"Oskirra", "Tanuvek", "Ilvoro", "Saqterin", "Norrup", "Our"};
};

template <>
struct EnumNames<LeaderName> {
  static constexpr auto kType = "LeaderName";
  static constexpr std::array kValues{"Kaweni", "Orlusk", "Betsami", "Yeravone", "Akwerudi"};
};

template <>
struct EnumNames<MissionType> {
  static constexpr auto kType = "MissionType";
  // The array's length comes from the names listed, so the compiler does not notice one too few: a
  // fourth mission type without a name here would make kValues[3] run past the end.
  static constexpr std::array kValues{"level", "resource", "attack"};
};

}  // namespace yarl
