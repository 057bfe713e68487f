#pragma once

#include "engine/scene/scenes.h"

namespace yarl {

/// The first scene. It shows nothing, and hands over to the loading scene once the plug-ins are up.
SceneDefinition HostScene();

}  // namespace yarl
