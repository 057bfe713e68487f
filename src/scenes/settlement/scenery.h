#pragma once

#include "engine/scene/object.h"

namespace yarl {

/// What moves on the map for no reason but life: water, the campfire, gulls and settlers.
void AddScenery(Object& map);

}  // namespace yarl
