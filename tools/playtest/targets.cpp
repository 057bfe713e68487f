/*
 * Finds the object that a path of names means, and a point where a touch reaches it. Matches
 * gathers every object that the path fits, Promise ranks them by how near they are to being
 * touchable, and TargetOn gives the winner's point or throws with its obstacle. Nothing is kept
 * between calls, so each one searches the objects anew.
 */
#include "playtest/targets.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspection.h"

namespace yarl {
namespace {

// The last name must be the object's own. The others are sought upwards from the nearest, passing
// over ancestors that do not match, so "region/Oskirra" fits an Oskirra at any depth below a
// region.
bool Fits(const Object& object, std::span<const std::string_view> names) {
  if (object.name != names.back()) return false;
  std::size_t missing = names.size() - 1;
  for (const Object* above = object.parent(); above && missing > 0; above = above->parent()) {
    if (above->name == names[missing - 1]) --missing;
  }
  return missing == 0;
}

/// The objects and all that they hold, level by level.
std::vector<const Object*> WithDescendants(std::vector<const Object*> objects) {
  // The list grows as it is walked, so it goes by index; an iterator would not survive the
  // push_back.
  for (std::size_t next = 0; next < objects.size(); ++next) {
    for (const auto& child : objects[next]->children()) objects.push_back(child.get());
  }
  return objects;
}

std::vector<const Object*> Matches(std::string_view path) {
  const auto names = Split(path, '/');
  auto objects = WithDescendants({&Scenes::Root(), &World::Current().kept()});
  // The two roots have no parent and are never matches themselves.
  std::erase_if(objects, [&](const Object* one) { return !one->parent() || !Fits(*one, names); });
  return objects;
}

/// Higher for the match that the path most likely means.
int Promise(const Object* object) {
  const Inspection::Reach reach = Inspection::FindTouchPoint(*object);
  if (reach.point) return 3;
  // These texts must equal the inspection's own. A hidden control ranks above what is no control,
  // and one with another obstacle above both, so that the error names the most useful hindrance.
  if (reach.obstacle == "not a control") return 0;
  return reach.obstacle == "hidden" ? 1 : 2;
}

}  // namespace

Target FindTarget(std::string_view path) {
  const auto matches = Matches(path);
  if (matches.empty()) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
  // Of equals max_element keeps the first, and the list runs level by level, so the shallower one
  // wins.
  return TargetOn(**std::ranges::max_element(matches, {}, &Promise));
}

bool HasTarget(std::string_view path) {
  // Answers false both for a path that fits nothing and for one that no touch reaches, where
  // FindTarget would throw.
  return std::ranges::any_of(Matches(path), [](const Object* object) {
    return Inspection::FindTouchPoint(*object).point.has_value();
  });
}

Target TargetOn(const Object& object) {
  const auto [point, obstacle] = Inspection::FindTouchPoint(object);
  if (!point) throw std::runtime_error(fmt::format("{} is {}", object.Path(), obstacle));
  return {object, *point};
}

const Slider& FindSlider(std::string_view path) {
  const Object& target = *FindTarget(path).object;
  // The target itself comes first, so its own slider is preferred to one inside it.
  for (const Object* object : WithDescendants({&target})) {
    const auto* slider = object->TryGet<Slider>();
    if (slider && Inspection::FindTouchPoint(*object).point) return *slider;
  }
  throw std::runtime_error(fmt::format("{} is no slider", target.Path()));
}

}  // namespace yarl
