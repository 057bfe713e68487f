#include "platform/sdl/drawing/shelf_packer.h"

#include <algorithm>

namespace yarl {
namespace {

/// The heights in which rows are made, so that like sizes share them and few rows fill a column.
/// Above the lowest, each wastes at most a third of a row.
int RowHeightFor(int height) {
  for (int row = 8;; row *= 2) {
    if (height <= row) return row;
    if (height <= row * 3 / 2) return row * 3 / 2;
  }
}

/// The first free span of that width, if any.
auto RoomIn(auto& spans, int width) {
  return std::ranges::find_if(spans, [=](const auto& span) { return span.width >= width; });
}

int Bottom(const auto& column) {
  return column.empty() ? 0 : column.back().top + column.back().height;
}

}  // namespace

ShelfPacker::ShelfPacker(glm::ivec2 size, int columnWidth)
    : height_(size.y),
      columnWidth_(std::min(columnWidth, size.x)),
      columns_(std::max(size.x / columnWidth, 1)) {}

bool ShelfPacker::empty() const {
  return std::ranges::all_of(columns_, [](const Column& column) { return column.empty(); });
}

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0 || size.x > columnWidth_ || size.y > height_) return std::nullopt;
  const int height = RowHeightFor(size.y);
  // Of the rows with room, one of its height, or else the lowest empty one that is higher.
  Shelf* best = nullptr;
  for (Column& column : columns_) {
    for (Shelf& shelf : column) {
      const bool fits = shelf.height == height || (shelf.height > height && IsEmpty(shelf));
      if (fits && (!best || shelf.height < best->height) &&
          RoomIn(shelf.free, size.x) != shelf.free.end()) {
        best = &shelf;
      }
    }
  }
  if (best) return Take(*best, size.x);
  // A new row goes in the column with the most height left.
  const auto column = std::ranges::min_element(columns_, {}, Bottom<Column>);
  const int bottom = Bottom(*column);
  const int rowHeight = std::min(height, height_ - bottom);
  if (rowHeight < size.y) return std::nullopt;
  const int left = static_cast<int>(column - columns_.begin()) * columnWidth_;
  column->push_back({bottom, rowHeight, {{left, columnWidth_}}});
  return Take(column->back(), size.x);
}

glm::ivec2 ShelfPacker::Take(Shelf& shelf, int width) {
  const auto span = RoomIn(shelf.free, width);
  const glm::ivec2 corner{span->x, shelf.top};
  span->x += width;
  span->width -= width;
  if (span->width == 0) shelf.free.erase(span);
  return corner;
}

void ShelfPacker::Free(glm::ivec2 corner, glm::ivec2 size) {
  Column& column = columns_.at(corner.x / columnWidth_);
  const auto shelf =
      std::ranges::find_if(column, [&](const Shelf& each) { return each.top == corner.y; });
  if (shelf == column.end()) return;
  auto& spans = shelf->free;
  auto next = std::ranges::find_if(spans, [&](const Span& span) { return span.x > corner.x; });
  next = spans.insert(next, {corner.x, size.x});
  if (const auto after = next + 1; after != spans.end() && next->x + next->width == after->x) {
    next->width += after->width;
    spans.erase(after);
  }
  if (next != spans.begin()) {
    if (const auto before = next - 1; before->x + before->width == next->x) {
      before->width += next->width;
      spans.erase(next);
    }
  }
  while (!column.empty() && IsEmpty(column.back())) column.pop_back();
}

}  // namespace yarl
