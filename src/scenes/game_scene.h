#pragma once

#include "engine/scene/scenes.h"

namespace yarl {

inline constexpr auto kGameSceneName = "game";

/// The settlement, with the bar, the windows and the tutorial over it.
SceneDefinition GameScene();

}  // namespace yarl
