#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace yarl {

class Slider;

/// An object, and a point at which a touch reaches it, in pixels from the bottom left.
struct Target {
  Ref<const Object> object;
  Vec2 point;
};

/// A path is object names joined by "/", of which those in between may be left out. Of the objects
/// that it fits, this is the shallowest that a touch can reach. Throws when there is none, saying
/// what is in the way.
Target FindTarget(std::string_view path);
bool HasTarget(std::string_view path);
/// Throws when no touch can reach the object.
Target TargetOn(const Object& object);
/// The slider on or inside the path's target.
const Slider& FindSlider(std::string_view path);

}  // namespace yarl
