#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace yarl {

/// A link in a chain of animations. It is enabled only while it plays, and then enables the links
/// that follow. This base plays nothing and only hands on.
class SequentialAnimation : public Component {
 public:
  /// Set on the links that open a chain.
  bool IsStartAnimation = false;
  std::vector<Ref<SequentialAnimation>> NextAnimations;

  void StartAnimation() { Start(Animation()); }

 protected:
  void OnCreate() override { SetEnabled(IsStartAnimation); }
  void OnEnable() override { StartAnimation(); }
  virtual Routine Animation();

  /// Moves a part of the object's transform evenly, stopping a frame short of `to`.
  Routine Glide(Vec2 Transform::*part, Vec2 from, Vec2 to, float seconds);
};

/// Scales its object from where it stands.
class ScaleAnimation : public SequentialAnimation {
 public:
  Vec2 NewScale{1};
  float TimeAnimation = 1;

 protected:
  Routine Animation() override { return ScaleAndHandOn(NewScale); }
  Routine ScaleAndHandOn(Vec2 target);
};

/// Scales its object to `NewScale` and back, taking `TimeAnimation` each way.
class PingPongScaleAnimation : public ScaleAnimation {
 private:
  void OnCreate() override;
  Routine Animation() override;

  Vec2 starScale_{1};
};

/// Slides its object between two anchored positions.
class CanvasMoveAnimation : public SequentialAnimation {
 public:
  Vec2 StartPosition{0};
  Vec2 TargetPosition{0};
  float TimeForAnimation = 0;

 private:
  void OnCreate() override;
  Routine Animation() override;
};

}  // namespace yarl
