#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// The dates of the leaderboard's records, written like "5.3.2024".
namespace yarl::DateConverter {

std::string CurrentDateString();
/// Day, month and year. A part that is missing or no integer reads 0.
std::array<int, 3> ParseDateString(std::string_view text);

/// Counts every month as 30 days, as the leaderboard's other clients do. False unless the date has
/// exactly three parts.
bool WasTwoWeeksPassed(std::span<const int> date);
bool WasTwoWeeksPassed(std::string_view text);

}  // namespace yarl::DateConverter
