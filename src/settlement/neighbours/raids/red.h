#pragma once

#include <memory>
#include <vector>

#include "engine/motion/animator.h"

namespace yarl {

/// Where a raider comes from and where he stands to shoot, as anchored positions.
class RedModel : public Component {
 public:
  Vec2 startPosition{0};
  Vec2 finishPosition{0};
};

/// Moves a raider's object and drives the `Animator` on it, whose parameters "isAlive", "onPlace"
/// and "isShooting" are all false outside a fight.
class RedView : public Component {
 public:
  /// The looks, of which each raid picks one.
  std::vector<std::shared_ptr<const AnimatorController>> controllers;

  void Show();
  void MoveOnPosition(Vec2 startPosition, Vec2 finishPosition, float time);
  void Hide();

 private:
  Animator& animator() const { return object().Get<Animator>(); }
};

/// One raider, on the same object as a `RedModel` and a `RedView`.
class RedControl : public Component {
 public:
  /// He reaches his place within `time` seconds.
  void StartAttack(float time);
  void FinishAttack();
};

}  // namespace yarl
