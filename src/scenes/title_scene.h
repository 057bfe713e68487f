#pragma once

#include "engine/scene/scenes.h"

namespace yarl {

/// The title over the fjord, while the game comes in. It also brings what lasts for the whole run.
SceneDefinition TitleScene();

}  // namespace yarl
