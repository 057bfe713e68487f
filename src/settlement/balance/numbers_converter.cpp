/*
 * Divides a number by a thousand until it is below a thousand or the suffixes run out, then rounds
 * the rest and appends the suffix reached.
 */
#include "settlement/balance/numbers_converter.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace yarl::NumbersConverter {
namespace {

constexpr std::array digitAbbrev{"",  "K", "M", "B", "T", "q", "Q",
                                 "s", "S", "O", "N", "d", "U", "D"};
constexpr float kThousand = 1000;
/// Negative numbers are written out in full as far down as an integer reaches.
constexpr auto kLowestInFull = static_cast<float>(std::numeric_limits<int>::min());

}  // namespace

std::string ConvertNumberToString(float number, bool returnInt) {
  if (std::isnan(number)) return "0";
  // Below the integer range the magnitude is shortened and the sign put back, so -3,000,000,000
  // reads "-3B", while -5000 skips the loop and reads "-5000".
  if (number < kLowestInFull) return "-" + ConvertNumberToString(-number, returnInt);
  // Infinity would stay infinite however often it was divided.
  number = std::min(number, std::numeric_limits<float>::max());
  std::size_t unit = 0;
  for (; number >= kThousand && unit + 1 < digitAbbrev.size(); ++unit) number /= kThousand;
  if (unit == 0 && returnInt) return std::to_string(ToInt(number));
  const float shown = GetNumber(number);
  return shown == 0 ? "0" : fmt::format("{}{}", shown, digitAbbrev.at(unit));  // Never "-0".
}

float GetNumber(float rawNumber) {
  if (rawNumber >= 100) return RoundHalfEven(rawNumber);
  const float precision = rawNumber >= 10 ? 10 : 100;
  // Scaling keeps the decimals: 1.234 becomes 123.4, rounds to 123 and gives 1.23.
  return RoundHalfEven(rawNumber * precision) / precision;
}

}  // namespace yarl::NumbersConverter
