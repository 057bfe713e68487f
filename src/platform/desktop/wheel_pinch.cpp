/*
 * Turn adds up the notches still owed, and Step pays them off frame by frame as touches: two
 * fingers come down, move while enough is owed, and are then cancelled.
 */
#include "platform/desktop/wheel_pinch.h"

#include <algorithm>
#include <cmath>

namespace yarl {
namespace {

constexpr float kSpreadOfANotch = 1.2f;
constexpr float kMostOwed = 8;
constexpr float kShareOfAFrame = 0.2f;
constexpr float kShortestStep = 0.05f;
constexpr float kFirstReach = 1000;
// Fingers that get this much closer or farther lift, and come down afresh.
constexpr float kWidestRatio = 10;
constexpr float kBesideTheScreen = -1000;

}  // namespace

void WheelPinch::Turn(float notches) {
  // A turn the other way drops what is left of the old one.
  if (notches * owed_ < 0) owed_ = 0;
  owed_ = std::clamp(owed_ + notches, -kMostOwed, kMostOwed);
}

void WheelPinch::Step(std::vector<InputEvent>& events) {
  const bool wanted = std::abs(owed_) >= kShortestStep;
  if (reach_ == 0) {
    if (!wanted) return;
    reach_ = kFirstReach;
    Report(TouchPhase::began, events);
  } else if (wanted && reach_ > kFirstReach / kWidestRatio && reach_ < kFirstReach * kWidestRatio) {
    // With one notch owed the step is 0.2: the reach goes from 1000 to about 1037, and 0.8 stays
    // owed. The minimum step lets the debt run out instead of shrinking for ever.
    const float step = std::max(std::abs(owed_) * kShareOfAFrame, kShortestStep);
    reach_ *= std::pow(kSpreadOfANotch, std::copysign(step, owed_));
    owed_ -= std::copysign(step, owed_);
    Report(TouchPhase::moved, events);
  } else {
    Report(TouchPhase::cancelled, events);
    reach_ = 0;
  }
}

void WheelPinch::Report(TouchPhase phase, std::vector<InputEvent>& events) const {
  events.emplace_back(TouchEvent{firstFinger_, phase, {kBesideTheScreen, -reach_}});
  events.emplace_back(TouchEvent{firstFinger_ + 1, phase, {kBesideTheScreen, reach_}});
}

}  // namespace yarl
