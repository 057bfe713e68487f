/*
 * Brings the differing codes and date forms of two social networks into the common fields of
 * ZRSocialAPI. Each network's SetBirthday only puts the numbers of its date in order; SetBirthDate
 * then checks them against the calendar and derives both the birthday text and the age. The
 * setters return the object, so calls can be chained, and SetNativeSDK logs whatever has been set
 * by then.
 */
#include "plugins/events/social.h"

#include <array>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/system/calendar.h"
#include "plugins/events/logger.h"
#include "plugins/events/native_bridge.h"
#include "plugins/utils/zr_json.h"

namespace yarl::ZREvents {
namespace {

/// The first three pieces that are not empty, each as a number if it is one.
std::array<std::optional<int>, 3> DateNumbers(std::string_view text, char separator) {
  auto pieces = Split(text, separator);
  // Empty pieces go first, so "10//2" reads like "10/2". The resize then pads a short date with
  // empty text or drops a fourth piece, so that the three reads below stay in range.
  std::erase(pieces, "");
  pieces.resize(3);
  return {ParseNumber<int>(pieces[0]), ParseNumber<int>(pieces[1]), ParseNumber<int>(pieces[2])};
}

/// Counts by the calendar alone, so that a change of the clocks makes nobody older.
std::chrono::sys_seconds OnTheWallClock(const LocalTime& time) {
  using std::chrono::hours;
  using std::chrono::minutes;
  using std::chrono::seconds;
  using std::chrono::sys_days;
  using std::chrono::year;
  return sys_days(year(time.year) / time.month / time.day) + hours(time.hour) +
         minutes(time.minute) + seconds(time.second);
}

int YearsSince(const LocalTime& birth) {
  constexpr double kSecondsPerYear = 365.25 * 24 * 60 * 60;
  const auto lived = OnTheWallClock(Calendar::Now()) - OnTheWallClock(birth);
  // Counts in average years and rounds down: 7300 days lived, divided by 365.25, make 19.98 and
  // give 19.
  return static_cast<int>(std::floor(static_cast<double>(lived.count()) / kSecondsPerYear));
}

}  // namespace

void ZRSocialAPI::SetNativeSDK() const {
  // A field that was never set becomes a default Json, which keeps it apart from one that was set
  // to empty text.
  const auto value = [](const auto& field) { return field ? Json(*field) : Json(); };
  const Json profile{{"gender", value(gender)},
                     {"birthday", value(birthday)},
                     {"marital_status", value(maritalStatus)},
                     {"age", value(age)}};
  zrLogger.Log("json social: " + ZRUtils::ZRJSON::JsonEncode(profile));
  NativeBridge::SetDebugMode(true);
}

void ZRSocialAPI::SetBirthDate(std::optional<int> year, std::optional<int> month,
                               std::optional<int> day) {
  // Cleared before the check, so that an unreadable date does not leave the values of an earlier
  // one behind.
  birthday = age = "";
  // A missing month or day becomes 0, which fails the check below. A missing year becomes 1 just
  // for that check; the text shows it as 0000 and no age is worked out.
  const LocalTime date{year.value_or(1), month.value_or(0), day.value_or(0)};
  if (!Calendar::ToInstant(date)) return;
  birthday = fmt::format("{:04}:{:02}:{:02}", year.value_or(0), date.month, date.day);
  if (year) age = std::to_string(YearsSince(date));
}

namespace SocialAPI {

FB& FB::SetGender(const std::optional<std::string>& text) {
  gender = text.value_or("");
  return *this;
}

FB& FB::SetMaritalStatus(const std::optional<std::string>& text) {
  maritalStatus = text.value_or("");
  return *this;
}

FB& FB::SetBirthday(std::string_view text) {
  const auto [month, day, year] = DateNumbers(text, '/');
  SetBirthDate(year, month, day);
  return *this;
}

VK& VK::SetGender(int code) {
  if (code == 1) gender = "female";
  if (code == 2) gender = "male";
  return *this;
}

VK& VK::SetMaritalStatus(int code) {
  constexpr std::array kStatuses{"single",           "in a relationship",  "engaged", "married",
                                 "it's complicated", "actively searching", "in love"};
  // Codes start at 1 and the array at 0, so 4 gives "married", while 0 and 8 give "unknown".
  maritalStatus = code >= 1 && code <= std::ssize(kStatuses) ? kStatuses[code - 1] : "unknown";
  return *this;
}

VK& VK::SetBirthday(std::string_view text) {
  const auto [day, month, year] = DateNumbers(text, '.');
  // This network has no form without a year, and no calendar has a year 0.
  SetBirthDate(year.value_or(0), month, day);
  return *this;
}

}  // namespace SocialAPI
}  // namespace yarl::ZREvents
