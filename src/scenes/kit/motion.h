#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/image.h"

/// The small sums that animations are written with.
namespace yarl::kit {

/// How far a cycle of that period has come, from 0 up to 1. `lead` is a share of the cycle.
float Cycle(double seconds, float period, float lead = 0);
/// Swings between -1 and 1, once as the progress goes from 0 to 1.
float Swing(float progress);
/// Rises from 0 to 1 and falls back, as the progress goes from 0 to 1.
float Arch(float progress);
/// The progress of what happens between two moments of a longer progress.
float Between(float progress, float from, float to);

/// The pictures of a loop, named by a stem and their numbers from 0.
class Flipbook {
 public:
  Flipbook(std::string_view stem, int frames);

  const Sprite& At(float progress) const;

 private:
  std::vector<Sprite> frames_;
};

}  // namespace yarl::kit
