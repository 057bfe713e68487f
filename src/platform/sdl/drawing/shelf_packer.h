#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace yarl {

/// Places rectangles in a larger one, in rows of like height, and takes them back. The rows stand
/// in columns, so that a height with few rectangles wastes little width. A row that empties at the
/// bottom of its column gives its height back to any.
class ShelfPacker {
 public:
  /// Width beyond the last whole column is left unused; a narrower rectangle is one column.
  ShelfPacker(glm::ivec2 size, int columnWidth);

  /// The top left corner of a free place of that size, counted from the top left.
  std::optional<glm::ivec2> Place(glm::ivec2 size);
  /// Takes back a place that `Place` gave.
  void Free(glm::ivec2 corner, glm::ivec2 size);
  bool empty() const;

 private:
  struct Span {
    int x;
    int width;
  };
  struct Shelf {
    int top;
    int height;
    /// In order, none touching another.
    std::vector<Span> free;
  };
  /// Its shelves from the top down, the lowest ending where its free height begins.
  using Column = std::vector<Shelf>;

  bool IsEmpty(const Shelf& shelf) const {
    return shelf.free.size() == 1 && shelf.free.front().width == columnWidth_;
  }
  static glm::ivec2 Take(Shelf& shelf, int width);

  int height_;
  int columnWidth_;
  std::vector<Column> columns_;
};

}  // namespace yarl
