#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace yarl {

class Text;

/// Moves an object from its parent's pivot to `end` in two seconds, fading it in and out on the
/// way.
void FloatAway(Object& notice, Vec2 end, const std::function<void(float)>& setAlpha);

/// Lets a text that says why a press was refused sink and fade, to the error sound.
void ShowRefusal(Text& notice);

}  // namespace yarl
