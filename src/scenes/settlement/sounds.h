#pragma once

#include "engine/scene/object.h"

namespace yarl {

/// Adds the root object that holds every sound effect, each under its name.
Object& AddSounds(Object& root);

}  // namespace yarl
