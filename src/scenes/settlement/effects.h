#pragma once

#include "engine/ui/image.h"

/// Smoke, fire, dust and arrows. Places are in map units, from the parent's centre.
namespace yarl::effects {

struct Plume {
  /// Where a puff has drifted to when it is gone.
  Vec2 rise{45, 120};
  float size = 1.25f;
  float opacity = 0.9f;
};

void Smoke(Object& parent, Vec2 place, const Plume& plume = {});
/// Flickering firelight.
void Glow(Object& parent, Vec2 place);
void Pennant(Object& parent, Vec2 foot);

/// A ring of dust and sparks that rolls out over the ground. It shows only while it is posed
/// between 0 and 1.
class DustCloud {
 public:
  DustCloud(Object& parent, float radius);

  void Pose(float progress) const;

 private:
  Ref<Object> cloud_;
  std::vector<Ref<Image>> puffs_;
  std::vector<Ref<Image>> sparks_;
  float radius_;
};

/// An arrow's flight and the flash where it strikes. It shows only while it is posed between 0
/// and 1.
class Shot {
 public:
  /// The progress at which the arrow strikes.
  static constexpr float kImpact = 0.7f;

  Shot(Object& parent, Vec2 from, Vec2 to);

  void Pose(float progress) const;

 private:
  Vec2 PointAt(float flown) const;

  Ref<Image> arrow_;
  Ref<Image> flash_;
  Vec2 from_;
  Vec2 to_;
};

}  // namespace yarl::effects
