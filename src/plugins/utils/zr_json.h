#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "engine/core/strings.h"
#include "engine/core/text_limits.h"

namespace yarl::ZRUtils::ZRJSON {

inline constexpr std::string_view INDENT_STRING = "    ";

/// The first value of the text, with every number a double; null when that is no valid JSON.
Json JsonDecode(std::string_view text);
/// Throws `PastLimit` for a text that goes past the limits of its kind.
Json JsonDecode(std::string_view text, const TextLimits& limits);

/// One line, with ", " between members and elements.
std::string JsonEncode(const Json& value);
std::string JsonEncode(const StringMap& map);

/// Spreads a text over indented lines without parsing it. Quoted texts stay as they are.
std::string FormatJson(std::string_view text);

/// A text itself, "True" or "False" for a boolean, and anything else as it is encoded.
std::string TextForm(const Json& value);

/// The number that the value's text form spells, so that 30 and "30" both serve.
template <class Number>
std::optional<Number> NumberFrom(const Json& value) {
  return ParseNumber<Number>(TextForm(value));
}

}  // namespace yarl::ZRUtils::ZRJSON
