/*
 * Writes today's date, reads such text back and tells whether a date is more than 14 days old, by
 * comparing day counts built from 30-day months.
 */
#include "settlement/balance/date_converter.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/system/calendar.h"

namespace yarl::DateConverter {
namespace {

constexpr int kTwoWeeks = 14;

/// Wide, since a record may hold any integers at all.
std::int64_t DayNumber(std::int64_t day, std::int64_t month, std::int64_t year) {
  return (year * 12 + month) * 30 + day;
}

}  // namespace

std::string CurrentDateString() {
  const LocalTime now = Calendar::Now();
  return fmt::format("{}.{}.{}", now.day, now.month, now.year);
}

std::array<int, 3> ParseDateString(std::string_view text) {
  const auto parts = Split(text, '.');
  std::array<int, 3> date{};
  for (std::size_t i = 0; i < date.size() && i < parts.size(); ++i) {
    // Unreadable text becomes 0, 0, 0, which then counts as long past.
    date.at(i) = ParseNumber<int>(parts[i]).value_or(0);
  }
  return date;
}

bool WasTwoWeeksPassed(std::span<const int> date) {
  if (date.size() != 3) return false;
  const LocalTime now = Calendar::Now();
  // Exactly 14 days is not enough: 5.3.2024 gives 728735, so 19.3.2024 is false and 20.3.2024, at
  // 728750, is true.
  return DayNumber(now.day, now.month, now.year) - DayNumber(date[0], date[1], date[2]) > kTwoWeeks;
}

bool WasTwoWeeksPassed(std::string_view text) { return WasTwoWeeksPassed(ParseDateString(text)); }

}  // namespace yarl::DateConverter
