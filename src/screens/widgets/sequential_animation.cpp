/*
 * Plays chained animations as routines: enabling a link starts its routine, which finally enables
 * the next links and disables its own.
 */
#include "screens/widgets/sequential_animation.h"

#include <glm/common.hpp>

namespace yarl {

Routine SequentialAnimation::Animation() {
  co_await NextFrame();
  for (const auto& next : NextAnimations) {
    if (next) next->SetEnabled(true);
  }
  SetEnabled(false);
}

Routine SequentialAnimation::Glide(Vec2 Transform::*part, Vec2 from, Vec2 to, float seconds) {
  // The value is written before time is added: over 1 s with frames of 0.25 s it gets 0, 0.25, 0.5
  // and 0.75 of the way. Zero seconds writes nothing.
  for (Ticks elapsed = 0; elapsed < ToTicks(seconds);) {
    object().transform.*part = glm::mix(from, to, ToSeconds(elapsed) / seconds);
    elapsed += Time::FrameLength(Timeline::game);
    co_await NextFrame();
  }
}

Routine ScaleAnimation::ScaleAndHandOn(Vec2 target) {
  co_await Glide(&Transform::scale, object().transform.scale, target, TimeAnimation);
  co_await SequentialAnimation::Animation();
}

void PingPongScaleAnimation::OnCreate() {
  starScale_ = object().transform.scale;
  ScaleAnimation::OnCreate();
}

Routine PingPongScaleAnimation::Animation() {
  co_await Glide(&Transform::scale, starScale_, NewScale, TimeAnimation);
  // The way back starts from the scale that the first glide really reached.
  co_await ScaleAndHandOn(starScale_);
}

void CanvasMoveAnimation::OnCreate() {
  object().transform.anchoredPosition = StartPosition;
  SequentialAnimation::OnCreate();
}

Routine CanvasMoveAnimation::Animation() {
  co_await Glide(&Transform::anchoredPosition, StartPosition, TargetPosition, TimeForAnimation);
  // The glide never writes its end value, so it is set here, also when the time is zero.
  object().transform.anchoredPosition = TargetPosition;
  co_await SequentialAnimation::Animation();
}

}  // namespace yarl
