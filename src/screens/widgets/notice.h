#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace yarl {

class Text;

/// The plate under a notice's text, which shows, moves and fades with it, and is away meanwhile.
class NoticePlate : public Component {
 public:
  Ref<CanvasGroup> group;
};

/// Moves an object from its parent's pivot to `end` in two seconds, fading it in and out on the
/// way.
void FloatAway(Object& notice, Vec2 end, const std::function<void(float)>& setAlpha);

/// Lets a text that says why a press was refused sink and fade, to the error sound, on its plate
/// if it has one.
void ShowRefusal(Text& notice);

}  // namespace yarl
