#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace yarl {

enum class Ease { linear, inOutSine, outQuart, outCubic, outBack };

/// The eased counterpart of a progress from 0 to 1.
float Eased(Ease ease, float progress);

/// A change over time, linear and in game time unless told otherwise. It belongs to an object and
/// dies with it. The reference that starting one returns is only for setting it up there and then.
class Tween {
 public:
  static Tween& Value(Object& owner, float from, float to, float seconds,
                      std::function<void(float)> apply);
  static Tween& Value(Object& owner, Vec2 from, Vec2 to, float seconds,
                      std::function<void(Vec2)> apply);
  static Tween& MoveLocal(Object& target, Vec2 to, float seconds);
  static Tween& Scale(Object& target, Vec2 to, float seconds);
  static Tween& Delay(Object& owner, float seconds, std::function<void()> call);
  /// Drops the object's tweens where they stand.
  static void CancelAll(const Object& owner);
  /// Moves every tween on by a frame, in starting order.
  static void StepAll();

  Tween(Object& owner, float seconds, std::function<void(float)> apply);

  Tween& With(Ease ease);
  Tween& InRealTime();
  Tween& Then(std::function<void()> call);

 private:
  void Step();

  Ref<Object> owner_;
  std::function<void(float)> apply_;
  std::function<void()> then_;
  Ticks length_;
  Ticks elapsed_ = 0;
  std::int64_t startFrame_ = Time::FrameCount();
  Ease ease_ = Ease::linear;
  Timeline timeline_ = Timeline::game;
};

}  // namespace yarl
