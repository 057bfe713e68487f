/*
 * Matches typed text against a list of names, and capitalises first letters.
 */
#include "settlement/balance/string_to_enum.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace yarl::StringToEnum {

std::string UppercaseFirst(std::string_view text) {
  if (text.empty()) return {};
  // Splitting by code points keeps a first letter of several bytes whole.
  const std::u32string letters = ToCodePoints(text);
  return ToUpper(ToUtf8(letters.substr(0, 1))) + ToUtf8(letters.substr(1));
}

int FindName(std::string_view text, std::span<const char* const> names, std::string_view type) {
  // Underscores go from the text but not from the names, so "wood_hut" can match "WoodHut", but a
  // name with an underscore is never matched.
  const std::string wanted = ReplaceAll(text, "_", "");
  const auto found =
      std::ranges::find_if(names, [&](const char* name) { return EqualsIgnoreCase(name, wanted); });
  if (found != names.end()) return static_cast<int>(found - names.begin());
  Log::Error(fmt::format("Enum type ({} in {}) not found!", wanted, type));
  return 0;
}

}  // namespace yarl::StringToEnum
