#pragma once

#include <span>

#include "engine/ports/input_source.h"

namespace yarl {

/// A finger on the screen, in pixels from the bottom left.
struct Touch {
  int finger = 0;
  Vec2 position;
  /// Its movement in this frame.
  Vec2 delta;
};

/// Fingers and keys as they are in this frame.
namespace Input {

/// In the order in which they came down. A finger stays listed for the frame in which it lifts.
std::span<const Touch> Touches();
bool WentDown(Key key);
Vec2 Acceleration();

void BeginFrame();
void Record(const InputEvent& event);

}  // namespace Input
}  // namespace yarl
