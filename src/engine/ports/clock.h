#pragma once

#include <ctime>

#include "engine/core/time.h"

namespace yarl {

class Clock {
 public:
  virtual ~Clock() = default;
  /// Real time since start-up at which the next frame begins.
  virtual Ticks NextFrame() = 0;
  virtual std::time_t WallTime() const = 0;
};

/// Makes every frame a sixtieth of a second long, however fast the frames really come.
class SteppedClock final : public Clock {
 public:
  explicit SteppedClock(std::time_t launchTime) : launchTime_(launchTime) {}

  Ticks NextFrame() override { return now_ += kTicksPerFrame; }
  std::time_t WallTime() const override { return launchTime_ + now_ / kTicksPerSecond; }

 private:
  std::time_t launchTime_;
  Ticks now_ = 0;
};

}  // namespace yarl
