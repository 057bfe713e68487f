/*
 * Reads loosely typed JSON values, so that a setting may arrive as a number or as text. Parse
 * turns unreadable documents into null, and the converters turn null and unsuitable types into
 * defaults, so callers can chain them without checks.
 */
#include "plugins/remoteconfig/config_values.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace yarl::ConfigValue {
namespace {

double AsNumber(const Json& value) {
  if (value.is_number()) return value.get<double>();
  const double parsed = value.is_string() ? ParseNumber<double>(AsText(value)).value_or(0) : 0;
  // A text whose number is not finite counts as 0, like one that holds no number.
  return std::isfinite(parsed) ? parsed : 0;
}

}  // namespace

Json Parse(std::string_view document) {
  return Parse(document, "The remote configuration", kRemoteLimits);
}

Json Parse(std::string_view document, std::string_view name, const TextLimits& limits) {
  try {
    return ParseJson(document, limits);
  } catch (const PastLimit& failure) {
    Log::Error(fmt::format("{} is refused: {}", name, failure.what()));
  } catch (const std::runtime_error&) {
    // No JSON at all, as a failed request answers.
  }
  // Both handled failures end in null, but only a document past its limits is logged.
  return Json();
}

float AsFloat(const Json& value) { return static_cast<float>(AsNumber(value)); }
int AsInt(const Json& value) { return ToInt(AsNumber(value)); }

bool AsBool(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Numbers are not compared with zero: 0 and "0" are both true, while "FALSE", "", null and
  // arrays are false.
  if (!value.is_string()) return value.is_number();
  const std::string text = AsText(value);
  return !text.empty() && !EqualsIgnoreCase(text, "false");
}

std::string AsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.is_null() ? "" : WriteJson(value);
}

// Lets an id be text or a number: "shop" gives shop and 7 gives 7.
std::string AsId(const Json& value) { return ReplaceAll(WriteJson(value), "\"", ""); }

const Json& AsArray(const Json& value) {
  // Static, because the result is a reference. For the same reason, an array passed in must
  // outlive its use.
  static const Json kEmpty = Json::array();
  return value.is_array() ? value : kEmpty;
}

}  // namespace yarl::ConfigValue
