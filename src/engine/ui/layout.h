#pragma once

#include "engine/scene/object.h"
#include "engine/ui/kinds.h"
#include "engine/ui/picture.h"

namespace yarl {

/// Places its object's active children side by side, left to right or top to bottom. They keep
/// their own sizes.
class LayoutGroup : public Component {
 public:
  LayoutGroup() : Component(KindNumber(UiKind::layoutGroup)) {}

  enum class Direction { row, column };

  Direction direction = Direction::row;
  float spacing = 0;
  Insets padding;
  /// Where the children go when there is room to spare, as a fraction like an anchor.
  Vec2 alignment{0.5f};
};

/// Sizes its object to what it holds: its text, or the children of its layout group.
class ContentFitter : public Component {
 public:
  ContentFitter() : Component(KindNumber(UiKind::contentFitter)) {}

  bool width = true;
  bool height = true;
  Vec2 minSize{0};
};

/// Leaves its object where it is among the children of a layout group.
class IgnoreLayout : public Component {
 public:
  IgnoreLayout() : Component(KindNumber(UiKind::ignoreLayout)) {}
};

/// Layouts are brought up to date before anything is drawn or touched; this does it now.
void RebuildLayout(Object& top);

}  // namespace yarl
