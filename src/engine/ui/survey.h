#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace yarl {

class Control;

/// Where a visible object stands on the screen, and what it inherits from those above it.
struct Placed {
  Object* object = nullptr;
  Rect rect;
  Affine toScreen;
  /// The dip of a pressed control, applied after `toScreen` in drawing only.
  Affine dip;
  Colour tint;
  /// The part of the screen in which it can be seen and touched.
  Rect clip;
  /// The scale of its screen canvas; 0 in the world.
  float canvasScale = 0;
  bool onCanvas = false;
  bool blocksRaycasts = true;
  bool catchesTouches = false;
  /// The nearest one on or above the object.
  Control* control = nullptr;
};

/// Brings the layouts up to date and lists the visible objects in drawing order. The list is good
/// until game code next runs.
std::vector<Placed> Survey();

/// What a touch at that point stops at, or null.
const Placed* HitTest(std::span<const Placed> survey, Vec2 point);

/// The smallest upright rectangle that holds the mapped one.
Rect Bounds(const Affine& map, Rect rect);
std::optional<Rect> Overlap(Rect a, Rect b);

/// Screen pixels to a pixel of the reference screen, were that to fit inside the real one.
float ReferenceScale();

}  // namespace yarl
