#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace yarl {

class Slider;

/// The screen as a player finds it, for tools and tests. Points and rectangles are pixels from the
/// bottom left, like touches.
namespace Inspection {

/// A text that can be seen, a control that can be tapped, or both.
struct Item {
  Ref<Object> object;
  /// A control's rectangle, or the room that a text really takes.
  Rect rect;
  /// All of it, without markup; an icon stands as its name.
  std::string text;
  /// A touch somewhere on it reaches it, and it answers.
  bool tappable = false;
  /// The font size as drawn, in pixels of the reference screen.
  float textSize = 0;
  /// The text sticks out of its object's rectangle.
  bool overflows = false;
  /// The text ends in an ellipsis, or a word of it had to be broken.
  bool cut = false;
  /// Something that catches touches, such as a window's backdrop, lies over the text's middle.
  bool covered = false;
};

/// In drawing order.
std::vector<Item> Items();

/// Where to touch, or else why there is no such place.
struct Reach {
  std::optional<Vec2> point;
  /// "hidden", "off the screen", "inert", "not a control" or "covered by " and a path.
  std::string obstacle;
};

/// Looks for a point at which a touch gets to the object's control: its own, else the first one
/// inside it, else the one that it is part of.
Reach FindTouchPoint(const Object& object);

/// The point at which a finger sets the slider to a fraction of its range.
Vec2 SliderPoint(const Slider& slider, float fraction);

}  // namespace Inspection
}  // namespace yarl
