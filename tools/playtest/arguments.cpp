/*
 * Turns the text arguments of commands and settings into checked values. Each reader either
 * returns a value within its limits or ends in the shared refusal, which throws with both what was
 * expected and the text that was given. The readers for points build on the one for single
 * numbers, so a bad coordinate is reported by itself.
 */
#include "playtest/arguments.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/system/calendar.h"
#include "platform/desktop/command_line.h"

namespace yarl::Arguments {
namespace {

constexpr float kFarthestPixel = 100'000;

constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"return", Key::enter},
    {"back", Key::escape},
    {"backquote", Key::backQuote},
    {"backspace", Key::backspace},
    {"delete", Key::deleteForward},
    {"left", Key::left},
    {"right", Key::right},
    {"home", Key::home},
    {"end", Key::end},
};

// Being marked as never returning, it can stand as the last statement of a reader that has a
// result.
[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, text));
}

}  // namespace

void None(std::string_view text) {
  if (!text.empty()) Refuse(text, "no argument");
}

std::string_view Word(std::string_view text, std::string_view meaning) {
  if (text.empty()) Refuse(text, meaning);
  return text;
}

float Number(std::string_view text, float min, float max) {
  const auto number = ParseNumber<float>(text);
  // Both limits are allowed. NaN fails either comparison and so is refused too.
  if (number && *number >= min && *number <= max) return *number;
  Refuse(text, fmt::format("a number from {} to {}", min, max));
}

int Count(std::string_view text) {
  // Text that is no number becomes -1, so one test refuses it together with the negative counts.
  const int count = ParseNumber<int>(text).value_or(-1);
  if (count < 0) Refuse(text, "a count");
  return count;
}

std::vector<Vec2> Points(std::string_view text, std::size_t count) {
  auto words = Split(text, ' ');
  // Without this, two spaces in a row could add an empty word and upset the count below.
  std::erase(words, "");
  if (words.size() != 2 * count) Refuse(text, fmt::format("{} numbers", 2 * count));
  const auto pixel = [&](std::size_t i) {
    return Number(words[i], -kFarthestPixel, kFarthestPixel);
  };
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < words.size(); i += 2) points.emplace_back(pixel(i), pixel(i + 1));
  return points;
}

Key KeyName(std::string_view text) {
  for (const auto& [name, key] : kKeys) {
    if (name == text) return key;
  }
  Refuse(text, "return, back, backquote, backspace, delete, left, right, home or end");
}

std::uint64_t Seed(std::string_view text) {
  if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
  Refuse(text, "a whole number that is not negative");
}

std::time_t Moment(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  const auto shape = [](char c) { return c >= '0' && c <= '9' ? '0' : c; };
  // Each digit is read as 0, so a well-formed time equals the pattern exactly. Equal length is
  // part of the match, which keeps the fixed offsets below within the text.
  if (std::ranges::equal(text, kShape, {}, shape)) {
    const auto field = [&](std::size_t at, std::size_t length = 2) {
      return ParseNumber<int>(text.substr(at, length)).value_or(0);
    };
    const LocalTime time{field(0, 4), field(5), field(8), field(11), field(14), field(17)};
    // A time of the right shape may still have no instant; it then falls through to the same
    // refusal.
    if (const auto instant = Calendar::ToInstant(time)) return *instant;
  }
  Refuse(text, "a time like 2026-03-31T23:00:00");
}

// The seed is held by reference and written when the option is parsed, so it must outlive the
// parsing.
void AddSeedSetting(CommandLine& commandLine, std::uint64_t& seed) {
  commandLine.Add("--seed", "N", "The seed of the random numbers (default: 1)",
                  [&seed](const auto& value) { seed = Seed(value); });
}

}  // namespace yarl::Arguments
