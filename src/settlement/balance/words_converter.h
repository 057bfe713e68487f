#pragma once

#include <string>
#include <string_view>

#include "settlement/balance/enumerations.h"

/// Fills in the placeholders of localised sentences.
namespace yarl::WordsConverter {

inline constexpr int noMissionsNumber = 3;

/// Puts in the settlement's key, where the other two put in its localised name.
std::string GetWords(std::string_view key, SettlementName settlementName);
std::string GetWords(std::string_view key, SettlementName settlementName, HutName hutName);
std::string GetWords(std::string_view key, SettlementName settlementName, ResourceName resourceName,
                     float resourceNumber);

std::string GetNoMissionsWords(std::string_view key, SettlementName settlementName);
/// What a leader with no mission to give says; the more trust, the warmer.
std::string GetNoMissionWords(int trustValue, bool isOurs);

std::string ReplaceKey(std::string_view rawValue, std::string_view key, std::string_view keyValue);

}  // namespace yarl::WordsConverter
