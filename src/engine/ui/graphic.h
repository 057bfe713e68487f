#pragma once

#include "engine/scene/object.h"

namespace yarl {

/// Something drawn in its object's rectangle.
class Graphic : public Component {
 public:
  Colour colour;
  /// A touch stops at the topmost graphic that catches it, however transparent, and goes to the
  /// nearest control on or above that graphic's object.
  bool catchesTouches = false;
};

}  // namespace yarl
