#pragma once

#include <vector>

#include "engine/ports/input_source.h"

namespace yarl {

/// Plays a mouse wheel's turns as two fingers that spread or close over several frames. They lie
/// beside the screen, where no control can feel them.
class WheelPinch {
 public:
  /// Takes the finger numbers `firstFinger` and the one after it.
  explicit WheelPinch(int firstFinger) : firstFinger_(firstFinger) {}

  /// Each notch away from the player spreads the fingers by the same factor.
  void Turn(float notches);
  /// Adds this frame's touches.
  void Step(std::vector<InputEvent>& events);

 private:
  void Report(TouchPhase phase, std::vector<InputEvent>& events) const;

  int firstFinger_;
  /// Notches that the fingers have yet to follow.
  float owed_ = 0;
  /// Each finger's distance from the middle; 0 while they are lifted.
  float reach_ = 0;
};

}  // namespace yarl
