#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace yarl {

/// The scenes of the build, in the order in which a launch goes through them. The last is the game.
std::vector<SceneDefinition> SceneList();

}  // namespace yarl
