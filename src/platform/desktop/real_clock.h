#pragma once

#include <chrono>

#include "engine/ports/clock.h"

namespace yarl {

/// The machine's time. It sleeps as long as it must to keep to sixty frames a second.
class RealClock final : public Clock {
 public:
  Ticks NextFrame() override;
  std::time_t WallTime() const override { return std::time(nullptr); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  Ticks due_ = 0;
};

}  // namespace yarl
