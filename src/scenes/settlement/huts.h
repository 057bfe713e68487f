#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace yarl {

class DecorativeHutControl;
class Signs;

/// Adds the nine plots, each named by its hut's key and none yet built on.
std::vector<Ref<DecorativeHutControl>> AddHuts(Object& map, Signs& signs, const Object& sounds);

}  // namespace yarl
