#pragma once

#include "engine/scene/object.h"

namespace yarl {

/// What the tutorial's arrow points at. Null between two steps, when it has yet to move on, and
/// when there is no tutorial.
const Object* ArrowTarget();
bool IsTutorialRunning();

}  // namespace yarl
