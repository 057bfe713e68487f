/*
 * Draws numbers from one generator that lasts for the run. The float range draws through the
 * integer one, so both advance the same sequence, while identifiers take their bits from the
 * system's entropy.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

#include <fmt/core.h>

#include "engine/core/per_run.h"

namespace yarl::Random {
namespace {

// The standard distributions differ between libraries; the generator itself does not.
PerRun<std::mt19937_64> generator;

}  // namespace

void Seed(std::uint64_t seed) { generator->seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span from the lowest to the highest int overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((*generator)() % span));
}

float Range(float min, float max) {
  // A float holds every whole number up to 2^24 exactly, so both ends can be reached.
  constexpr int kSteps = 1 << 24;
  return std::lerp(min, max, static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

std::string Uuid() {
  std::random_device entropy;
  const auto word = [&] { return entropy() & 0xffffU; };
  return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:04x}{:04x}{:04x}", word(), word(),
                     word(), word() >> 4U, (word() >> 2U) | 0x8000U, word(), word(), word());
}

}  // namespace yarl::Random
