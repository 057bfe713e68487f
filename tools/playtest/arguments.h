#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/ports/input_source.h"

namespace yarl {

class CommandLine;

/// Readers of the values that commands and settings take. They throw `std::invalid_argument`.
namespace Arguments {

void None(std::string_view text);
/// The whole text, which must not be empty.
std::string_view Word(std::string_view text, std::string_view meaning);
float Number(std::string_view text, float min, float max);
int Count(std::string_view text);
std::vector<Vec2> Points(std::string_view text, std::size_t count);
Key KeyName(std::string_view text);
std::uint64_t Seed(std::string_view text);
/// A local time such as "2026-03-31T23:00:00".
std::time_t Moment(std::string_view text);

/// Lets the command line set the seed of a driven game's random numbers.
void AddSeedSetting(CommandLine& commandLine, std::uint64_t& seed);

}  // namespace Arguments
}  // namespace yarl
