/*
 * Gives the map its idle motion: glints on the water, smoke, a glow, settlers on their walks and
 * gulls overhead. Glints, settlers and gulls each work out their whole pose from the running
 * seconds, so they keep no state from frame to frame. A lead, counted in cycles, shifts each one's
 * phase so that they do not move as one.
 */
#include "scenes/settlement/scenery.h"

#include <array>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/motion/ambient.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/effects.h"
#include "scenes/settlement/layers.h"

namespace yarl {
namespace {

using namespace kit;

constexpr Vec2 kCampfire{70, -350};
constexpr Vec2 kWaterfall{-850, 408};
constexpr std::array<Vec2, 17> kGlints{{{-1090, -590},
                                        {620, -520},
                                        {-540, -640},
                                        {1120, -560},
                                        {-120, -615},
                                        {-930, -630},
                                        {330, -600},
                                        {760, -610},
                                        {-340, -595},
                                        {980, -500},
                                        {120, -650},
                                        {-1010, 40},
                                        {-790, -585},
                                        {530, -640},
                                        {-825, 365},
                                        {1020, -640},
                                        {-1035, -330}}};

/// Spreads things over a cycle without any two falling into step.
float Lead(std::size_t index) { return static_cast<float>(index) * 0.618f; }

void Glint(Object& parent, Vec2 place, float lead) {
  Image& glint = kit::Picture(parent, "fx/glint", At(kCentre, place));
  glint.object().Add<Ambient>([&glint, lead](double seconds) {
    // The shine takes the first 45% of each 3.4 seconds, about 1.5, and the rest is a pause. The
    // scale runs from 0.5 when dark to 1.1 at full shine.
    const float shine = Arch(Between(Cycle(seconds, 3.4f, lead), 0, 0.45f));
    glint.colour.a = shine;
    glint.object().transform.scale = Vec2(0.5f + 0.6f * shine);
  });
}

/// Crosses the whole map, westwards when its speed is negative.
void Gull(Object& parent, float height, float speed, float lead) {
  // Wider than the map's 2400 units, so the jump from the end of a flight back to its start
  // happens 300 units beyond the edge. At a speed of 75 a crossing takes 40 seconds. The speed
  // divides this length, so it must not be zero.
  constexpr float kFlight = 3000;
  Image& gull = kit::Picture(parent, "fx/gull_0");
  const float heading = glm::sign(speed);
  gull.object().transform.scale.x = heading;
  gull.object().Add<Ambient>([=, &gull, wings = Flipbook("fx/gull_", 2)](double seconds) {
    const float way = Cycle(seconds, kFlight / std::abs(speed), lead);
    // Of every four seconds the wings beat for the first 2.2 and are held still for the other 1.8.
    const bool gliding = Cycle(seconds, 4, lead) > 0.55f;
    gull.sprite = wings.At(gliding ? 0 : Cycle(seconds, 0.45f, lead));
    gull.object().transform.anchoredPosition = {heading * (way - 0.5f) * kFlight,
                                                height + 45 * Swing(3 * way)};
  });
}

/// A path, and the points along it.
class Walk {
 public:
  Walk(std::initializer_list<Vec2> stops) : stops_(stops) {}

  float Length() const {
    float length = 0;
    for (std::size_t i = 1; i < stops_.size(); ++i) length += Leg(i);
    return length;
  }
  Vec2 After(float distance) const {
    // Takes off each leg passed until the rest falls within one. With legs of 202 and 220, a
    // distance of 250 leaves 48, or 0.22 of the second leg. The strict comparison skips a leg of
    // no length before it can divide by zero. At the full length or beyond, the last stop is
    // returned, so a walk needs at least one stop.
    for (std::size_t i = 1; i < stops_.size(); distance -= Leg(i++)) {
      if (distance < Leg(i)) return glm::mix(stops_[i - 1], stops_[i], distance / Leg(i));
    }
    return stops_.back();
  }
  // Only the ends count: a bend the other way on the path does not turn the walker round.
  bool RunsEast() const { return stops_.back().x > stops_.front().x; }

 private:
  float Leg(std::size_t to) const { return glm::distance(stops_[to - 1], stops_[to]); }

  std::vector<Vec2> stops_;
};

/// Walks there, stands a while, and walks back.
void Settler(Object& parent, int look, const Walk& walk, float lead) {
  constexpr float kSpeed = 42;
  constexpr float kRestSeconds = 3;
  const float length = walk.Length();
  // A path of 422 units takes about 10 seconds to walk, so with the rest one way lasts 13 and the
  // round trip 26.
  const float oneWay = length / kSpeed + kRestSeconds;
  const Flipbook steps(fmt::format("settlers/{}_walk", look), 4);
  Image& settler = kit::Picture(parent, steps.At(0)->name);
  // The walk is captured by copy, since the caller's is a temporary that is gone before the first
  // frame.
  settler.object().Add<Ambient>([=, &settler](double seconds) {
    const bool outward = Cycle(seconds, 2 * oneWay, lead) < 0.5f;
    // The lead is doubled because this cycle is half as long as the round trip above, which keeps
    // both in phase. The cap at the path's length is what makes him stand through the last three
    // seconds.
    const float gone = std::min(Cycle(seconds, oneWay, 2 * lead) * oneWay * kSpeed, length);
    Transform& place = settler.object().transform;
    place.anchoredPosition = walk.After(outward ? gone : length - gone);
    place.scale.x = outward == walk.RunsEast() ? 1 : -1;
    settler.sprite = steps.At(gone < length ? Cycle(seconds, 0.7f, lead) : 0.25f);
  });
}

void Settlers(Object& parent) {
  Settler(parent, 0, {{-320, 195}, {-120, 165}, {100, 160}}, 0.1f);
  Settler(parent, 1, {{-460, 110}, {-450, 0}, {-490, -90}}, 0.7f);
  Settler(parent, 2, {{200, 140}, {250, 50}, {285, -50}, {270, -110}}, 0.4f);
  Settler(parent, 0, {{340, -180}, {560, -160}, {640, -140}}, 0.85f);
  Settler(parent, 1, {{-420, -190}, {-300, -255}, {-80, -280}, {120, -245}}, 0.2f);
}

}  // namespace

void AddScenery(Object& map) {
  Object& scenery = Box(map, "scenery");
  for (std::size_t i = 0; i < kGlints.size(); ++i) Glint(scenery, kGlints.at(i), Lead(i));
  effects::Smoke(scenery, kWaterfall, {.rise = {0, 35}, .size = 1.1f, .opacity = 0.45f});
  Settlers(scenery);
  effects::Glow(scenery, kCampfire + Vec2(0, 10));
  effects::Smoke(scenery, kCampfire + Vec2(0, 30), {.rise = {25, 80}, .size = 0.6f});

  Object& sky = Box(scenery, "sky");
  sky.Add<Canvas>().sortOrder = layers::kAir;
  Gull(sky, -520, 75, 0.3f);
  // Flies with the gull above: 0.025 of a flight less puts it 75 units behind, and it is 45 lower.
  Gull(sky, -565, 75, 0.275f);
  Gull(sky, -440, -60, 0.15f);
}

}  // namespace yarl
