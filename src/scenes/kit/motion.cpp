/*
 * Turns time and progress into the loop positions, waves and frame choices that animations use.
 */
#include "scenes/kit/motion.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

namespace yarl::kit {

float Cycle(double seconds, float period, float lead) {
  // With a period of 4 and a lead of 0.25, second 5 gives 1.5 and so 0.5. The period must not be
  // zero.
  return static_cast<float>(std::fmod(seconds / period + lead, 1));
}

float Swing(float progress) { return Arch(2 * progress); }

float Arch(float progress) { return std::sin(progress * std::numbers::pi_v<float>); }

float Between(float progress, float from, float to) {
  // From 0.2 to 0.6, a progress of 0.3 gives 0.25. The two moments must differ.
  return std::clamp((progress - from) / (to - from), 0.f, 1.f);
}

Flipbook::Flipbook(std::string_view stem, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    frames_.push_back(Pictures::Get(fmt::format("{}{}", stem, frame)));
  }
}

const Sprite& Flipbook::At(float progress) const {
  const auto frame = static_cast<std::size_t>(progress * static_cast<float>(frames_.size()));
  // A progress of 1 wraps round to frame 0. The loop needs at least one frame.
  return frames_[frame % frames_.size()];
}

}  // namespace yarl::kit
