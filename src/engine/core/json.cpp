#include "engine/core/json.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace yarl {

Json ParseJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) throw std::runtime_error("the document is nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::exception& failure) {
    // The library opens each message with a code in brackets that helps no reader.
    const std::string message = failure.what();
    throw std::runtime_error(message.substr(message.find(' ') + 1));
  }
}

std::optional<Json> TryParseJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::string WriteJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json BriefNumber(float value) {
  const double brief = ParseNumber<double>(fmt::format("{}", value)).value_or(value);
  // For a very few floats, the way through a double ends at a neighbour.
  return static_cast<float>(brief) == value ? brief : value;
}

const Json& Member(const Json& value, std::string_view name) {
  static const Json kMissing;
  const auto found = value.find(std::string(name));
  return found == value.end() ? kMissing : *found;
}

}  // namespace yarl
