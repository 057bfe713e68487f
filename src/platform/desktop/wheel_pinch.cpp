#include "platform/desktop/wheel_pinch.h"

#include <algorithm>
#include <cmath>

namespace yarl {
namespace {

constexpr float kPixelsPerNotch = 40;
constexpr float kMostOwed = 8 * kPixelsPerNotch;
constexpr float kShareOfAFrame = 0.2f;
// Anything slower would be taken for the trembling of a finger at rest.
constexpr float kShortestStep = 6;
// So far apart that no amount of turning brings them together.
constexpr float kFirstReach = 20'000;
constexpr float kBesideTheScreen = -1000;

}  // namespace

void WheelPinch::Turn(float notches) {
  if (notches * owed_ < 0) owed_ = 0;
  owed_ = std::clamp(owed_ + notches * kPixelsPerNotch, -kMostOwed, kMostOwed);
}

void WheelPinch::Step(std::vector<InputEvent>& events) {
  const bool wanted = std::abs(owed_) >= kShortestStep;
  if (reach_ == 0) {
    if (!wanted) return;
    reach_ = kFirstReach;
    Report(TouchPhase::began, events);
  } else if (wanted && reach_ > kMostOwed) {
    const float step = std::max(std::abs(owed_) * kShareOfAFrame, kShortestStep);
    reach_ += std::copysign(step, owed_);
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
