/*
 * Draws small effects in two ways: Smoke, Glow and Pennant attach Ambient callbacks that work out
 * the picture from the running time, while DustCloud and Shot change only when a caller hands Pose
 * a progress. No pose builds on the one before, so moments can be posed in any order.
 */
#include "scenes/settlement/effects.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/motion/ambient.h"
#include "engine/motion/tween.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/layers.h"

namespace yarl::effects {
namespace {

using namespace kit;

/// Keeps neighbouring fires and flags out of step with each other.
float LeadOf(const Object& object) { return std::abs(object.LocalToWorld().offset.x) * 0.37f; }

/// One of `count` directions over the ground, leaving out those that the house would hide.
Vec2 Around(std::size_t index, std::size_t count) {
  // For 12 pictures the turn runs from 0.45 to 1.05. The count must be at least 2, since count - 1
  // is the divisor.
  const float turn = 0.45f + 0.6f * static_cast<float>(index) / static_cast<float>(count - 1);
  return {Swing(turn + 0.25f), Swing(turn) / 2};
}

void Show(Image& image, Vec2 place, float size, float opacity) {
  image.object().transform.anchoredPosition = place;
  image.object().transform.scale = Vec2(size);
  image.colour.a = opacity;
}

}  // namespace

void Smoke(Object& parent, Vec2 place, const Plume& plume) {
  constexpr int kPuffs = 5;
  Object& smoke = Box(parent, "smoke", At(kCentre, place));
  for (int i = 0; i < kPuffs; ++i) {
    Image& puff = kit::Picture(smoke, "fx/smoke");
    // The five puffs lie a fifth of a cycle apart, so in a cycle of 3.2 seconds a new one starts
    // every 0.64 seconds.
    const float lead = LeadOf(smoke) + static_cast<float>(i) / kPuffs;
    // The callback outlives this call, so it copies the plume, which may be a temporary default,
    // and refers only to the puff.
    puff.object().Add<Ambient>([=, &puff](double seconds) {
      const float age = Cycle(seconds, 3.2f, lead);
      // The climb is even while the sideways drift grows with the square of the age, which bends
      // the column. Apart from the swing, a default puff at age 0.5 is at 11.25 across and 60 up.
      const Vec2 drift(age * age + 0.12f * age * Swing(age + lead), age);
      Show(puff, plume.rise * drift, plume.size * (0.3f + 0.7f * age),
           plume.opacity * Between(age, 0, 0.1f) * (1 - age * age));
    });
  }
}

void Glow(Object& parent, Vec2 place) {
  Image& glow = kit::Picture(parent, "fx/glow", At(kCentre, place));
  glow.additive = true;
  glow.object().Add<Ambient>([&glow, place, lead = LeadOf(glow.object())](double seconds) {
    // The periods of 1.3 and 0.47 seconds fall back into step only after 61.1 seconds, so the
    // flicker does not look like a loop.
    const float flicker = Swing(Cycle(seconds, 1.3f, lead)) + Swing(Cycle(seconds, 0.47f)) / 2;
    Show(glow, place, 1 + 0.06f * flicker, 0.55f + 0.14f * flicker);
  });
}

void Pennant(Object& parent, Vec2 foot) {
  Image& pennant = kit::Picture(parent, "fx/pennant_0", At(kCentre, foot));
  const float lead = LeadOf(pennant.object());
  pennant.object().Add<Ambient>([=, &pennant, wave = Flipbook("fx/pennant_", 4)](double seconds) {
    pennant.sprite = wave.At(Cycle(seconds, 0.6f, lead));
  });
}

DustCloud::DustCloud(Object& parent, float radius) : cloud_(Box(parent, "dust")), radius_(radius) {
  for (int i = 0; i < 12; ++i) puffs_.emplace_back(kit::Picture(*cloud_, "fx/dust"));
  for (int i = 0; i < 7; ++i) sparks_.emplace_back(kit::Picture(*cloud_, "fx/spark"));
  cloud_->SetActive(false);
}

void DustCloud::Pose(float progress) const {
  cloud_->SetActive(progress > 0 && progress < 1);
  const float spread = Eased(Ease::outCubic, progress);
  const float fading = 1 - Between(progress, 0.15f, 0.9f);
  for (std::size_t i = 0; i < puffs_.size(); ++i) {
    const float vigour = 0.85f + 0.2f * Swing(static_cast<float>(i) * 0.382f);
    const float reach = radius_ * vigour * (0.45f + 0.55f * spread);
    Show(*puffs_[i], Around(i, puffs_.size()) * reach + Vec2(0, 25 * progress),
         vigour * (1 + 1.1f * spread), 0.8f * fading);
  }
  for (std::size_t i = 0; i < sparks_.size(); ++i) {
    Show(*sparks_[i], (Around(i, sparks_.size()) * radius_ * 0.8f + Vec2(0, 150)) * spread,
         1.3f * Arch(progress), 1);
  }
}

Shot::Shot(Object& parent, Vec2 from, Vec2 to) : from_(from), to_(to) {
  Object& shot = Box(parent, "shot");
  shot.Add<Canvas>().sortOrder = layers::kAir;
  arrow_ = kit::Picture(shot, "fx/arrow");
  flash_ = kit::Picture(shot, "fx/hit");
  // Both pictures would otherwise show from the moment they are made.
  Pose(0);
}

void Shot::Pose(float progress) const {
  const float flown = Between(progress, 0, kImpact);
  // The heading is taken from a point slightly further along the same curve, so the arrow tips
  // over as it falls. At the end this looks just past the target, where the formula still holds.
  const Vec2 heading = PointAt(flown + 0.01f) - PointAt(flown);
  Show(*arrow_, PointAt(flown), 1.15f, flown > 0 && flown < 1 ? 1 : 0);
  arrow_->object().transform.rotation = glm::degrees(std::atan2(heading.y, heading.x));
  const float burst = Between(progress, kImpact, 1);
  Show(*flash_, to_, 0.6f + 0.6f * burst, burst > 0 ? 1 - burst * burst : 0);
}

Vec2 Shot::PointAt(float flown) const {
  // The arc's height follows the horizontal distance: 500 units across give a loft of 80, reached
  // halfway, where 4 * 0.5 * 0.5 is 1.
  const float loft = 0.16f * std::abs(to_.x - from_.x);
  return glm::mix(from_, to_, flown) + Vec2(0, 4 * loft * flown * (1 - flown));
}

}  // namespace yarl::effects
