#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "scenes/settlement/effects.h"

namespace yarl {

class Signs;
class Slider;

/// Where the tower's arrows come down among the raiders, from the tower's foot.
inline constexpr Vec2 kTowerTarget{335, -170};

/// A figure that draws and looses once a second, which is the pace of a fight.
class Bowman {
 public:
  /// The figure's pictures are the stem followed by "aim" and "loose". The arrow flies between two
  /// points of `field`.
  Bowman(Image& figure, const std::string& stem, Object& field, Vec2 from, Vec2 to);

  /// The loop "shoot". Its events are the names of sounds.
  Clip Shooting() const;
  /// At 0 he stands with his bow drawn.
  void Pose(float progress) const;

 private:
  Ref<Image> figure_;
  Sprite aiming_;
  Sprite loosing_;
  effects::Shot shot_;
};

/// A side's health under its emblem, built inactive.
Slider& AddHealthBar(Object& sign, std::string_view icon, Colour colour);

/// Adds the raiders and the cycle that brings them, and brings the fight into view. The tower and
/// the stockade are on the map. The raiders gather around "raid/front".
void AddRaid(Object& map, Signs& signs);

}  // namespace yarl
