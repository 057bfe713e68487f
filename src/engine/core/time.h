#pragma once

#include <cstdint>

namespace yarl {

/// Time is counted in whole ticks, so that sixty frames are exactly one second.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 60'000;
inline constexpr Ticks kTicksPerFrame = kTicksPerSecond / 60;

Ticks ToTicks(float seconds);
constexpr float ToSeconds(Ticks ticks) {
  return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

/// Game time follows the time scale; real time does not.
enum class Timeline { game, real };

/// The clocks as they stood at the start of this frame.
namespace Time {

float Scale();
void SetScale(float scale);

Ticks Now(Timeline timeline);
Ticks FrameLength(Timeline timeline);
/// The length of this frame in seconds.
float Delta(Timeline timeline = Timeline::game);
float RealSinceStartup();
std::int64_t FrameCount();

/// Begins the frame that starts at the given real time.
void Advance(Ticks realNow);

}  // namespace Time
}  // namespace yarl
