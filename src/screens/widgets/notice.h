#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace yarl {

class Text;

/// The plate under a notice's text, which moves with it and is away meanwhile. It is never seen
/// through: it pops up whole as the text starts to fade in and shrinks away as it has faded out.
class NoticePlate : public Component {};

/// Moves an object from its parent's pivot to `end` in two seconds, fading it in and out on the
/// way.
void FloatAway(Object& notice, Vec2 end, const std::function<void(float)>& setAlpha);

/// Lets a text that says why a press was refused sink and fade, to the error sound, on its plate
/// if it has one.
void ShowRefusal(Text& notice);

}  // namespace yarl
