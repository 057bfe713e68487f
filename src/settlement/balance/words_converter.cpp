/*
 * Looks up a sentence by its key and swaps the placeholder names in it for values, one after
 * another. Placeholders are plain text without delimiters, and each replacement runs over the
 * result of the one before. A value put in early must therefore not contain the name of a later
 * placeholder.
 */
#include "settlement/balance/words_converter.h"

#include <cstdint>

#include "engine/core/strings.h"
#include "settlement/balance/numbers_converter.h"
#include "settlement/balance/object_keys.h"
#include "settlement/balance/words.h"

namespace yarl::WordsConverter {
namespace {

constexpr int kFullTrust = 100;

std::string WithLocalisedName(std::string_view key, SettlementName settlement) {
  return ReplaceKey(Words::Get(key), "settlementName",
                    Words::Get(ObjectKeys::GetSettlString(settlement)));
}

}  // namespace

std::string GetWords(std::string_view key, SettlementName settlementName) {
  return ReplaceKey(Words::Get(key), "settlementName", ObjectKeys::GetSettlString(settlementName));
}

std::string GetWords(std::string_view key, SettlementName settlementName, HutName hutName) {
  return ReplaceKey(WithLocalisedName(key, settlementName), "hutName",
                    Words::Get(ObjectKeys::GetHutString(hutName)));
}

std::string GetWords(std::string_view key, SettlementName settlementName, ResourceName resourceName,
                     float resourceNumber) {
  // The resource goes in as its key followed by "_icon", not as a localised word.
  const std::string withIcon = ReplaceKey(WithLocalisedName(key, settlementName), "resourceName",
                                          ObjectKeys::GetResString(resourceName) + "_icon");
  // With `true`, an amount below a thousand loses its decimals: 12.7 reads "12".
  return ReplaceKey(withIcon, "resourceNumber",
                    NumbersConverter::ConvertNumberToString(resourceNumber, true));
}

std::string GetNoMissionsWords(std::string_view key, SettlementName settlementName) {
  return GetWords(key, settlementName);
}

std::string GetNoMissionWords(int trustValue, bool isOurs) {
  // The wider type keeps the multiplication below from overflowing at a large trust value.
  const std::int64_t trust = isOurs ? kFullTrust : trustValue;
  // Whole division picks the step: a trust of 33 gives 99 / 100 = 0, 34 gives 1, 67 gives 2 and
  // 100 gives 3.
  return Words::Get("noMissions" + std::to_string(noMissionsNumber * trust / kFullTrust));
}

std::string ReplaceKey(std::string_view rawValue, std::string_view key, std::string_view keyValue) {
  return ReplaceAll(rawValue, key, keyValue);
}

}  // namespace yarl::WordsConverter
