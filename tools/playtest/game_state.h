#pragma once

#include "engine/core/json_fwd.h"

namespace yarl {

/// The answer to `state`. Outside the game scene the settlement's members are empty or null, since
/// asking for a model would create it ahead of its time.
Json GameState();

}  // namespace yarl
