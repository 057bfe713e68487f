/*
 * Converts between the clock port's instants and local date and time, in the device's time zone.
 * Reading goes through localtime_r and the way back through mktime, so both shift the year by 1900
 * and the month by one.
 */
#include "engine/system/calendar.h"

#include <chrono>

#include "engine/ports/ports.h"

namespace yarl::Calendar {
namespace {

constexpr int kFirstYear = 1900;

std::tm Today() {
  const std::time_t now = Ports::Current().clock->WallTime();
  std::tm parts{};
  localtime_r(&now, &parts);
  return parts;
}

bool Exists(const LocalTime& time) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // The ranges are checked first, as chrono's narrow year, month and day types cannot hold every
  // int. Then `ok` turns down days such as 30 February.
  return within(time.year, 1, 9999) && within(time.month, 1, 12) && within(time.day, 1, 31) &&
         within(time.hour, 0, 23) && within(time.minute, 0, 59) && within(time.second, 0, 60) &&
         (std::chrono::year(time.year) / time.month / time.day).ok();
}

}  // namespace

LocalTime Now() {
  const std::tm now = Today();
  return {
      now.tm_year + kFirstYear, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

int DayOfYear() { return Today().tm_yday + 1; }

std::optional<std::time_t> ToInstant(const LocalTime& time) {
  if (!Exists(time)) return std::nullopt;
  std::tm parts{};
  parts.tm_year = time.year - kFirstYear;
  parts.tm_mon = time.month - 1;
  parts.tm_mday = time.day;
  parts.tm_hour = time.hour;
  parts.tm_min = time.minute;
  parts.tm_sec = time.second;
  // A negative value lets mktime find out whether summer time applies on that date.
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

}  // namespace yarl::Calendar
