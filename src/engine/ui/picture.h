#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/ui/picture_header.h"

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

/// What the pictures of a package add to the reading, judged from their headers before the package
/// is used: the pixels of each picture's file over those of the shipped file that it replaces,
/// where a new name counts whole. Pictures are reduced as they are read, so what they hold is bound
/// by the screen, and this bounds the time that reading them takes. A picture's copies drawn
/// smaller count nothing, as each only stands in for reading its picture; nor does a file that its
/// decoder refuses, such as one past the longest side. It reads the shipped files, and so looks at
/// a package before it is laid over them.
class PictureBudget {
 public:
  /// 3.6 times the pixels of the pictures that ship (37 million), so that a reskin with each at
  /// twice its sides is taken (it adds 110 million). Reading them all adds under a second to a
  /// start.
  static constexpr std::int64_t kMostAddedPixels = std::int64_t{1} << 27;

  /// Takes an entry of the package by its path and first bytes, and throws once the pictures so far
  /// add more than the budget.
  void operator()(std::string_view path, std::string_view head);

 private:
  std::int64_t added_ = 0;
};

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
