#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.h"
#include "engine/core/text_limits.h"

namespace yarl {

/// Copying and writing a value recurse, so deeper documents are refused.
inline constexpr int kMaxJsonDepth = 64;

/// Is told of each step of a parse as it is read: an opening and a closing container with the
/// container, a member's name as a text, and each other value before it is stored, which it may
/// change. The depth counts the containers around the step.
using JsonWatch = std::function<void(int depth, Json::parse_event_t step, Json& value)>;

/// Throws `std::runtime_error`, saying where the text goes wrong. Of two members with one name, the
/// first place and the last value stay. Takes time linear in the text, however wide the document.
Json ParseJson(std::string_view text);
/// Exceptions that `watch` throws pass through.
Json ParseJson(std::string_view text, const JsonWatch& watch);
/// Also throws `PastLimit` for a text larger than its kind's, before parsing it, and at the first
/// value past the count of its kind, so that a document costs no more than its limits allow.
Json ParseJson(std::string_view text, const TextLimits& limits);
Json ParseJson(std::string_view text, const TextLimits& limits, const JsonWatch& watch);
std::optional<Json> TryParseJson(std::string_view text);
/// How many values `ParseJson` counts in the text of a document: each container and each value
/// in one, not the names of members.
std::size_t CountValues(const Json& value);
/// Compact text. Unlike `Json::dump`, it does not throw on text that is not UTF-8.
std::string WriteJson(const Json& value);
/// A float that is written with its own few digits (0.1, not 0.10000000149) and reads back exactly.
Json BriefNumber(float value);

/// The member at the end of a path of names; null when a step is missing or is no object.
const Json& Member(const Json& value, std::string_view name);
const Json& Member(const Json& value, std::string_view name,
                   const std::convertible_to<std::string_view> auto&... rest) {
  return Member(Member(value, name), rest...);
}

}  // namespace yarl
