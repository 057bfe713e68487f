#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/ports/input_source.h"

namespace yarl {

/// Immediate-mode drawing for debug pages, over everything else. Components call it from `OnGui`;
/// rectangles are pixels from the top left. This base draws nothing and is never pressed.
class Gui {
 public:
  /// The looks of a button or toggle.
  struct Face {
    std::string_view text;
    int fontSize = 0;
    /// Shown while it is held down.
    std::string_view hint = {};
    /// A text resource that holds a PNG, drawn before the text.
    std::string_view image = {};
    /// A toggle that is on.
    bool lit = false;
  };

  struct Row {
    std::string text;
    Colour colour;
    /// When there is one, the row ends with a square that holds it.
    std::string badge = {};
  };

  virtual ~Gui() = default;

  /// A dark panel with its text at the top left.
  virtual void Box(Rect /*area*/, std::string_view /*text*/, int /*fontSize*/) {}
  /// Text centred at the top of the area.
  virtual void Label(Rect /*area*/, std::string_view /*text*/, int /*fontSize*/) {}
  /// True in the frame in which it is pressed.
  virtual bool Button(Rect /*area*/, std::string_view /*text*/) { return false; }
  /// A button with looks of its own.
  virtual bool Control(Rect /*area*/, const Face& /*face*/) { return false; }
  /// Wrapped lines that scroll, and follow the newest until they are scrolled away from it.
  virtual void List(Rect /*area*/, std::span<const Row> /*rows*/, int /*fontSize*/,
                    float /*badgeSide*/) {}
  /// A window above the pages, dragged by its title bar. `content` fills the area that it is given.
  /// Answers where the window now stands.
  virtual Rect Window(Rect area, std::string_view /*title*/, float /*titleHeight*/,
                      const std::function<void(Rect)>& /*content*/) {
    return area;
  }

  /// Answers whether the touch was meant for a debug page rather than for the game.
  virtual bool Takes(const TouchEvent& /*touch*/) { return false; }
  /// Called after the last `OnGui` of each frame.
  virtual void EndFrame() {}
  /// Draws the last frame's pages.
  virtual void Draw() {}
};

}  // namespace yarl
