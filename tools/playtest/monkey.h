#pragma once

#include <cstdint>
#include <random>

#include "playtest/driver.h"

namespace yarl {

/// Plays without a plan: touches, drags, pinches, keys and waits, most aimed at what can be tapped.
/// It never presses the back key. Its dice are its own, so it does not disturb the game's.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), dice_(driver.seed) {}

  /// Stops early if the game ends.
  void Play(int actions);

 private:
  void Act();
  void TapSomething();
  void DragSomething();
  void UseKeyboard();
  void Linger();

  /// Something that can be tapped; null when there is nothing.
  const Object* AnyControl();
  Vec2 AnyPoint();
  std::size_t Roll(std::size_t sides);
  float Between(float min, float max);

  Driver& driver_;
  std::mt19937_64 dice_;
};

}  // namespace yarl
