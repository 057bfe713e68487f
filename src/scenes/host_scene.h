#pragma once

#include <vector>

#include "engine/core/text_limits.h"
#include "engine/scene/scenes.h"

namespace yarl {

/// The first scene. It shows nothing, and hands over to the loading scene once the plug-ins are up.
SceneDefinition HostScene();

/// The game's documents that a content package may carry, with their readers' limits.
std::vector<DocumentKind> GameDocuments();

}  // namespace yarl
