#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace yarl {

/// The nearest whole number, halves to even.
template <std::floating_point T>
T RoundHalfEven(T value) {
  return std::nearbyint(value);
}

/// Cuts toward zero. What does not fit gives the nearest limit, not-a-number gives 0.
inline int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Closer than a millionth of the larger magnitude; next to zero, only the very smallest floats.
inline bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace yarl
