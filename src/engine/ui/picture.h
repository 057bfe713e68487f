#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace yarl {

/// Room kept along the four sides of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// What the index says of a baked picture, in canvas units. The pixels stay with the display.
struct Picture {
  std::string name;
  Vec2 size;
  /// As in `Transform`.
  Vec2 pivot{0.5f};
  /// What slicing leaves unstretched.
  Insets border;
  /// Named points, from the pivot.
  std::map<std::string, Vec2, std::less<>> marks;
};

/// Null means no picture.
using Sprite = std::shared_ptr<const Picture>;

namespace Pictures {

/// Null when there is no such picture.
Sprite Find(std::string_view name);
/// For pictures that a scene cannot do without: a missing one is logged as an error.
Sprite Get(std::string_view name);
/// Reads a picture's pixels ahead of its first drawing.
void Preload(std::string_view name);
/// The same, but a little at a time in the spare time of the frames to come, for a picture that is
/// not drawn at once.
void PreloadWhenIdle(std::string_view name);

}  // namespace Pictures

/// How finely things are drawn.
namespace Quality {

int Level();
/// From 0, the cheapest, to 2.
void SetLevel(int level);
int TextureLimit();
/// 0 is full resolution, and each step halves it.
void SetTextureLimit(int halvings);

}  // namespace Quality
}  // namespace yarl
