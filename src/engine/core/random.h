#pragma once

#include <cstdint>
#include <string>

/// The game's dice. The same seed replays the same run.
namespace yarl::Random {

void Seed(std::uint64_t seed);
/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// A 128-bit identifier in the usual 36 characters. It never follows from the seed.
std::string Uuid();

}  // namespace yarl::Random
