#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace yarl {

class DecorativeHutControl;

/// Map units to a world unit. Everything on the map is placed in them, from its centre.
inline constexpr float kMapUnits = 100;

/// Adds the map with all that stands on it, and the camera. Returns the huts.
std::vector<Ref<DecorativeHutControl>> AddSettlement(Object& root, const Object& sounds);

}  // namespace yarl
