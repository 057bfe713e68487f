#pragma once

#include <string>

/// Short texts such as "1.23K", so that any amount fits a counter.
namespace yarl::NumbersConverter {

/// With `returnInt`, an amount below a thousand is cut to a whole number. Not-a-number reads 0, and
/// infinity as the largest amount there is.
std::string ConvertNumberToString(float number, bool returnInt);
/// Rounds to a whole number from 100 up, to one decimal from 10 up and to two below that.
float GetNumber(float rawNumber);

}  // namespace yarl::NumbersConverter
