#pragma once

#include "engine/scene/object.h"
#include "engine/ui/kinds.h"

namespace yarl {

/// Something drawn in its object's rectangle.
class Graphic : public Component {
 public:
  Graphic() : Component(KindNumber(UiKind::graphic)) {}

  Colour colour;
  /// A touch stops at the topmost graphic that catches it, however transparent, and goes to the
  /// nearest control on or above that graphic's object.
  bool catchesTouches = false;

 protected:
  /// One of the graphics' kinds.
  explicit Graphic(UiKind kind) : Component(KindNumber(kind)) {}
};

}  // namespace yarl
