/*
 * Keeps a game clock and a real clock that move together once per frame. Advancing sets both, and
 * the other calls read what it left, so the time stays the same throughout a frame.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"

namespace yarl {
namespace {

// A stall costs game time rather than making everything jump.
constexpr Ticks kLongestGameFrame = kTicksPerSecond / 3;
// Keeps the product within 64 bits, even for an infinite wait.
constexpr double kLongestWait = 1e9;

struct Reading {
  Ticks now = 0;
  Ticks frame = 0;
};

struct Clocks {
  Reading game;
  Reading real;
  float scale = 1;
  std::int64_t frames = 0;

  const Reading& Of(Timeline timeline) const { return timeline == Timeline::game ? game : real; }
};
PerRun<Clocks> clocks;

}  // namespace

Ticks ToTicks(float seconds) {
  // Negative seconds and not-a-number both fail the comparison and give 0.
  return seconds > 0 ? std::llround(std::min<double>(seconds, kLongestWait) * kTicksPerSecond) : 0;
}

float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(0.f, scale); }

Ticks Time::Now(Timeline timeline) { return clocks->Of(timeline).now; }
Ticks Time::FrameLength(Timeline timeline) { return clocks->Of(timeline).frame; }
float Time::Delta(Timeline timeline) { return ToSeconds(FrameLength(timeline)); }
float Time::RealSinceStartup() { return ToSeconds(Now(Timeline::real)); }
std::int64_t Time::FrameCount() { return clocks->frames; }

void Time::Advance(Ticks realNow) {
  auto& [game, real, scale, frames] = *clocks;
  // The right side is worked out first, while the clock still holds the former frame's time.
  real = {realNow, realNow - real.now};
  // A stall of 60000 ticks at scale 0.5 counts as 20000, then 10000.
  game.frame = std::llround(static_cast<double>(std::min(real.frame, kLongestGameFrame)) * scale);
  game.now += game.frame;
  ++frames;
}

}  // namespace yarl
