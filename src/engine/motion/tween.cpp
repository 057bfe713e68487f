/*
 * Keeps the running tweens in one list, in starting order, and turns elapsed ticks into eased
 * values for their callbacks. The static functions add an entry and return a reference to it, so
 * that With, InRealTime and Then can be chained on. StepAll moves the entries on and then erases
 * those without an owner: a null owner marks finished and cancelled tweens alike.
 */
#include "engine/motion/tween.h"

#include <cmath>
#include <list>
#include <numbers>

#include <glm/common.hpp>

#include "engine/core/per_run.h"

namespace yarl {
namespace {

// A list, because a running tween may start others.
PerRun<std::list<Tween>> tweens;

}  // namespace

float Eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - progress;
  switch (ease) {
    case Ease::inOutSine: return (1 - std::cos(std::numbers::pi_v<float> * progress)) / 2;
    case Ease::outQuart: return 1 - left * left * left * left;
    case Ease::outCubic: return 1 - left * left * left;
    // Passes the target and comes back: halfway, left is 0.5 and the result is 1 - 0.25 * (1.35 -
    // 1.70), about 1.09. Callbacks must cope with shares above 1.
    case Ease::outBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::linear: break;
  }
  return progress;
}

Tween::Tween(Object& owner, float seconds, std::function<void(float)> apply)
    : owner_(owner), apply_(std::move(apply)), length_(ToTicks(seconds)) {}

Tween& Tween::Value(Object& owner, float from, float to, float seconds,
                    std::function<void(float)> apply) {
  return tweens->emplace_back(owner, seconds, [=, apply = std::move(apply)](float share) {
    apply(std::lerp(from, to, share));
  });
}

Tween& Tween::Value(Object& owner, Vec2 from, Vec2 to, float seconds,
                    std::function<void(Vec2)> apply) {
  return tweens->emplace_back(owner, seconds, [=, apply = std::move(apply)](float share) {
    apply(glm::mix(from, to, share));
  });
}

Tween& Tween::MoveLocal(Object& target, Vec2 to, float seconds) {
  return Value(target, target.LocalPosition(), to, seconds,
               [&target](Vec2 position) { target.SetLocalPosition(position); });
}

Tween& Tween::Scale(Object& target, Vec2 to, float seconds) {
  return Value(target, target.transform.scale, to, seconds,
               [&target](Vec2 scale) { target.transform.scale = scale; });
}

Tween& Tween::Delay(Object& owner, float seconds, std::function<void()> call) {
  return tweens->emplace_back(owner, seconds, [](float) {}).Then(std::move(call));
}

void Tween::CancelAll(const Object& owner) {
  for (Tween& tween : *tweens) {
    // Only marks the entry, since a callback may get here while StepAll walks the list, and
    // erasing could free the tween that is running.
    if (tween.owner_.Get() == &owner) tween.owner_ = nullptr;
  }
}

void Tween::StepAll() {
  for (Tween& tween : *tweens) Guarded([&] { tween.Step(); });
  tweens->remove_if([](const Tween& tween) { return !tween.owner_; });
}

Tween& Tween::With(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::InRealTime() {
  timeline_ = Timeline::real;
  return *this;
}

Tween& Tween::Then(std::function<void()> call) {
  then_ = std::move(call);
  return *this;
}

void Tween::Step() {
  if (!owner_) return;
  // The frame in which a tween starts had passed before it began.
  if (Time::FrameCount() > startFrame_) elapsed_ += Time::FrameLength(timeline_);
  // A length of zero fails this test on the first step, so nothing is divided by zero.
  if (elapsed_ < length_) {
    apply_(Eased(ease_, static_cast<float>(elapsed_) / static_cast<float>(length_)));
    return;
  }
  // Cleared before the callbacks, so that the tween is dropped after this pass even if one of them
  // throws, rather than ending again in the next frame.
  owner_ = nullptr;
  apply_(1);
  if (then_) then_();
}

}  // namespace yarl
