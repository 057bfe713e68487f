#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ports/input_source.h"

namespace yarl {

class Control;

/// Turns touches into presses, drags and clicks of controls, and hands keys to the input field
/// that has the focus. It follows one finger: a second makes a pinch, which presses nothing.
class Pointer {
 public:
  static Pointer& Current();

  void Handle(const InputEvent& event);
  /// Called after the last event of each frame.
  void EndInput();

  /// Whether a finger of this gesture came down on the world, rather than on something that a
  /// screen canvas lays over it.
  bool ReachesWorld() const { return reachesWorld_; }

 private:
  void HandleTouch(const TouchEvent& touch);
  void Begin(const TouchEvent& touch);
  void Land();
  void Move(Vec2 position);
  void Lift();
  void Press(Control& control, Vec2 position);
  void Release();

  std::vector<int> fingers_;
  /// Where the finger came down, for as long as it may still be a tap.
  std::optional<Vec2> tapAt_;
  /// The press waits for the next event, in case that is the other finger of a pinch.
  bool landing_ = false;
  bool reachesWorld_ = false;
  Ref<Control> pressed_;
  /// The scroll view around the touch, which takes over when it turns into a drag.
  Ref<Control> scroller_;
};

}  // namespace yarl
