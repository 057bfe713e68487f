#pragma once

#include <string>
#include <string_view>

#include "settlement/balance/enumerations.h"

/// The texts that stand for the enumerations in files, word keys and picture names, and the fixed
/// relations between them. A look-up is exact; what it cannot find throws `std::out_of_range`.
namespace yarl::ObjectKeys {

std::string GetResString(ResourceName resource);
ResourceName GetResName(std::string_view key);
std::string GetHutString(HutName hut);
HutName GetHutName(std::string_view key);
std::string GetTypeString(HutType type);
HutType GetTypeName(std::string_view key);
std::string GetUpgradeString(UpgradeType type);
UpgradeType GetUpgradeType(std::string_view key);
/// The player's own settlement has the empty key.
std::string GetSettlString(SettlementName settlement);
SettlementName GetSettlName(std::string_view key);
std::string GetMissionString(MissionType type);
MissionType GetMissionType(std::string_view key);

ResourceName GetHutsResource(HutName hut);
HutName GetResourcesHut(ResourceName resource);
std::string GetLeaderString(SettlementName settlement);
/// The settlement's turn in the campaign, which is not its place in the enumeration.
int GetSettlNumber(SettlementName settlement);
SettlementName GetRedsProducingResource(ResourceName resource);

}  // namespace yarl::ObjectKeys
