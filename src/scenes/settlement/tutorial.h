#pragma once

#include "engine/scene/object.h"

namespace yarl {

/// Adds the steward, his arrow and the nine steps through which he leads a new player.
void AddTutorial(Object& root);

}  // namespace yarl
