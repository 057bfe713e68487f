#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"

namespace yarl {

/// A picture tinted by `colour`; without a sprite, nothing.
class Image : public Graphic {
 public:
  Image() : Graphic(UiKind::image) {}

  enum class Fit { stretch, sliced, contain, cover };

  Sprite sprite;
  Fit fit = Fit::stretch;
  /// The share that shows, from the left.
  float fillAmount = 1;
  /// Adds light instead of covering what is behind.
  bool additive = false;

  /// Gives the object the picture's own size and pivot.
  void SetNativeSize();
};

/// A plain rectangle of `colour`.
class Fill : public Graphic {
 public:
  Fill() : Graphic(UiKind::fill) {}
};

}  // namespace yarl
