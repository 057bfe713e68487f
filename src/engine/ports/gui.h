#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/ports/input_source.h"

namespace yarl {

/// Immediate-mode drawing for debug pages, over everything else. Components call it from `OnGui`;
/// rectangles are pixels from the top left. This base draws nothing and is never pressed.
class Gui {
 public:
  virtual ~Gui() = default;

  /// A dark panel with its text at the top left.
  virtual void Box(Rect /*area*/, std::string_view /*text*/, int /*fontSize*/) {}
  /// Text centred at the top of the area.
  virtual void Label(Rect /*area*/, std::string_view /*text*/, int /*fontSize*/) {}
  /// True in the frame in which it is pressed.
  virtual bool Button(Rect /*area*/, std::string_view /*text*/) { return false; }

  /// Answers whether the touch was meant for a debug page rather than for the game.
  virtual bool Takes(const TouchEvent& /*touch*/) { return false; }
  /// Called after the last `OnGui` of each frame.
  virtual void EndFrame() {}
  /// Draws the last frame's pages.
  virtual void Draw() {}
};

}  // namespace yarl
