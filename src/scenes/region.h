#pragma once

#include "engine/scene/object.h"

namespace yarl {

/// The template of the map overlay: the six settlements of the region, with a window manager of
/// its own. All of it moves in real time, since the game stands still beneath.
Object& MakeRegion(Object& parent);

}  // namespace yarl
