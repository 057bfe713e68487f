/*
 * Sizes and places objects from the leaves upwards. RebuildLayout finishes the active children
 * first, then fits the object, arranges its members and places scrolled content, so that each
 * parent measures children already sized. Fit and Arrange share Members and Extent, which keeps
 * the measured room and the placing in step.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace yarl {
namespace {

template <class T>
T* Enabled(const Object& object) {
  T* component = FirstOf<T>(object);
  return component && component->IsEnabled() ? component : nullptr;
}

std::vector<Object*> Members(const LayoutGroup& group) {
  std::vector<Object*> members;
  for (const auto& child : group.object().children()) {
    if (child->IsActiveSelf() && !child->IsDoomed() && !Enabled<IgnoreLayout>(*child)) {
      members.push_back(child.get());
    }
  }
  return members;
}

int MainAxis(const LayoutGroup& group) {
  return group.direction == LayoutGroup::Direction::row ? 0 : 1;
}

Vec2 Total(const Insets& insets) {
  return {insets.left + insets.right, insets.top + insets.bottom};
}

/// The room that the members take, without the padding.
Vec2 Extent(const LayoutGroup& group, const std::vector<Object*>& members) {
  const int along = MainAxis(group);
  Vec2 extent{0};
  for (const Object* member : members) {
    const Vec2 size = member->Size();
    // Spacing goes only between members: three of 50 with a spacing of 10 take 170. Without
    // members the extent is zero.
    extent[along] += size[along] + (member == members.front() ? 0 : group.spacing);
    extent[1 - along] = std::max(extent[1 - along], size[1 - along]);
  }
  return extent;
}

void Arrange(const LayoutGroup& group) {
  const auto members = Members(group);
  const Rect frame = group.object().LocalRect();
  const Rect room{frame.origin + Vec2(group.padding.left, group.padding.bottom),
                  frame.size - Total(group.padding)};
  const Vec2 extent = Extent(group, members);
  // Spare room is split by the alignment: 300 less 170 at 0.5 starts 65 in. If members need more
  // than the room, the start moves outside it.
  const Vec2 start = room.origin + (room.size - extent) * group.alignment;
  const int along = MainAxis(group);
  float used = 0;
  for (Object* member : members) {
    const Rect rect = member->LocalRect();
    Vec2 corner = room.origin + (room.size - rect.size) * group.alignment;
    // Since y runs up, a column fills from its top: with an extent of 100 starting at 0, a first
    // member 40 high has its corner at 60.
    corner[along] = along == 0 ? start.x + used : start.y + extent.y - used - rect.size.y;
    member->SetLocalPosition(corner - rect.origin);
    used += rect.size[along] + group.spacing;
  }
}

void Fit(const ContentFitter& fitter) {
  Object& object = fitter.object();
  const Vec2 present = object.Size();
  Vec2 wanted = present;
  if (const auto* group = Enabled<LayoutGroup>(object)) {
    wanted = Extent(*group, Members(*group)) + Total(group->padding);
  } else if (const auto* text = FirstOf<Text>(object)) {
    wanted = text->PreferredSize();
    // Text that wraps would only ever get narrower.
    if (text->style.overflow == TextStyle::Overflow::wrap) wanted.x = present.x;
  }
  wanted = glm::max(wanted, fitter.minSize);
  // An axis that is not fitted keeps its present size, even below the minimum.
  object.SetSize({fitter.width ? wanted.x : present.x, fitter.height ? wanted.y : present.y});
}

}  // namespace

void RebuildLayout(Object& top) {
  // Comes before the children, unlike the other steps.
  if (auto* canvas = FirstOf<Canvas>(top)) canvas->CoverScreen();
  for (const auto& child : top.children()) {
    if (child->IsActiveSelf()) RebuildLayout(*child);
  }
  if (const auto* fitter = Enabled<ContentFitter>(top)) Fit(*fitter);
  if (const auto* group = Enabled<LayoutGroup>(top)) Arrange(*group);
  if (auto* scrollView = FirstOf<ScrollView>(top)) scrollView->PlaceContent();
}

}  // namespace yarl
