#pragma once

#include <ctime>
#include <optional>

namespace yarl {

/// A date and time as the device's own clock shows them.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const LocalTime&) const = default;
};

namespace Calendar {

LocalTime Now();
/// The first of January is day 1.
int DayOfYear();
/// Seconds since the epoch; none for a date or time that no calendar has.
std::optional<std::time_t> ToInstant(const LocalTime& time);

}  // namespace Calendar
}  // namespace yarl
