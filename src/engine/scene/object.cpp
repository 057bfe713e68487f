/*
 * Keeps the tree of scene objects, in which a parent owns its children and each child points back
 * at its parent. Placement is worked out on demand by asking up the tree: size gives the local
 * rectangle, that gives the children's positions, and those give the matrices, so a change to a
 * parent shows in the next query of a child. Changes of activity go through Refresh, which wakes
 * or disables the components of the whole subtree, except while the world is building.
 */
#include "engine/scene/object.h"

#include <cmath>
#include <numbers>
#include <set>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/symbols.h"
#include "engine/scene/world.h"

namespace yarl {
namespace {

Vec2 AxisLengths(const Affine& map) { return {glm::length(map.xAxis), glm::length(map.yAxis)}; }

}  // namespace

Object& Object::AddChild(std::string childName) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent_ = this;
  return child;
}

// Tries direct children first, then searches deeper, depth first, with the same path. The rest of
// a path is looked up in the same way, so "a/b" also finds a b further down inside a. If one child
// named a lacks it, the next of that name is tried.
Object* Object::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  for (const auto& child : children_) {
    if (Object* found = child->Find(path)) return found;
  }
  return nullptr;
}

std::string Object::Path() const {
  // Leaves out the topmost object's name, unless that object is the one asked.
  return parent_ && parent_->parent_ ? parent_->Path() + '/' + name : name;
}

bool Object::Holds(const Object& other) const {
  return &other == this || (other.parent_ && Holds(*other.parent_));
}

void Object::SetParent(Object& newParent, Keep keep) {
  if (&newParent == parent_) return;
  if (Holds(newParent)) throw std::logic_error(Path() + " cannot be put inside itself");
  const Affine world = LocalToWorld();
  const bool wasActive = IsActive();
  // Detach looks in the old parent's list, so parent_ may change only after it.
  newParent.children_.push_back(Detach());
  parent_ = &newParent;
  // A parent scaled to zero on an axis has no inverse; the local values then stay as they were.
  if (const Affine above = newParent.LocalToWorld();
      keep == Keep::worldPlacement && above.Determinant() != 0) {
    const Affine local = above.Inverse() * world;
    SetLocalPosition(local.offset);
    transform.scale = AxisLengths(local);
  }
  if (IsActive() != wasActive) Refresh();
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C. An
  // index below 0 means the front, and one past the end means the back.
  auto self = Detach();
  auto& siblings = parent_->children_;
  const auto place = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings));
  siblings.insert(siblings.begin() + place, std::move(self));
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  // Outside a build the component wakes here, so on an active object its OnCreate has run before
  // the caller gets the reference. During a build its fields can still be filled in first.
  if (!World::Current().IsBuilding()) {
    added.Create();
    added.Refresh();
  }
  return added;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) Refresh();
}

void Object::Refresh() {
  if (World::Current().IsBuilding()) return;
  // Hooks may rearrange the tree, but nothing is freed before the frame ends.
  std::vector<Component*> subtree;
  CollectComponents(subtree);
  // Two passes, so that every OnCreate in the subtree comes before the first OnEnable that this
  // call causes. The list is gathered beforehand because hooks may change the vectors it is read
  // from.
  for (Component* component : subtree) component->Create();
  for (Component* component : subtree) component->Refresh();
}

void Object::CollectComponents(std::vector<Component*>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(found);
}

void Object::Destroy() {
  if (!std::exchange(doomed_, true)) World::Current().Doom(*this);
}

void Object::KeepAcrossScenes() { SetParent(World::Current().kept()); }

Vec2 Object::Size() const {
  if (!parent_ || transform.anchorMin == transform.anchorMax) return transform.sizeDelta;
  // Anchors that lie apart stretch the object with its parent: in a parent 800 wide, anchors at
  // 0.25 and 0.75 with a sizeDelta of -20 give 400 - 20 = 380.
  return parent_->Size() * (transform.anchorMax - transform.anchorMin) + transform.sizeDelta;
}

void Object::SetSize(Vec2 size) {
  // With the delta at zero, Size returns just the part that the anchors give. If that is 400 and
  // 300 is wanted, the delta becomes -100.
  transform.sizeDelta = Vec2(0);
  transform.sizeDelta = size - Size();
}

Rect Object::LocalRect() const {
  const Vec2 size = Size();
  return {-size * transform.pivot, size};
}

Vec2 Object::LocalPosition() const {
  if (!parent_) return transform.anchoredPosition;
  const Rect frame = parent_->LocalRect();
  const Vec2 anchor = glm::mix(transform.anchorMin, transform.anchorMax, transform.pivot);
  // The parent's rectangle starts at minus its size times its pivot. With a width of 800, a pivot
  // of 0.5 and both anchors at 1, an anchoredPosition of -10 gives -400 + 800 - 10 = 390.
  return frame.origin + frame.size * anchor + transform.anchoredPosition;
}

void Object::SetLocalPosition(Vec2 position) {
  transform.anchoredPosition = Vec2(0);
  transform.anchoredPosition = position - LocalPosition();
}

Affine Object::LocalToParent() const {
  const float angle = transform.rotation * std::numbers::pi_v<float> / 180;
  const Vec2 right = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
  return {right * transform.scale.x, Vec2(-right.y, right.x) * transform.scale.y, LocalPosition()};
}

Affine Object::LocalToWorld() const {
  return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

Object& Instantiate(const Template& build, Object& parent) {
  // Not by their number, since a builder may put its object anywhere among them.
  std::set<const Object*> before;
  for (const auto& child : parent.children()) before.insert(child.get());
  try {
    return World::Current().Build([&]() -> Object& { return build(parent); });
  } catch (...) {
    // Half a window would never wake, yet be drawn and catch touches.
    for (const auto& child : parent.children()) {
      // Only children that the failed build added to this parent are doomed; the exception then
      // goes on to the caller.
      if (!before.contains(child.get())) child->Destroy();
    }
    throw;
  }
}

}  // namespace yarl
