#pragma once

#include <functional>

/// Everything that a rewarded video can earn goes through here, so that one video grants one
/// reward: the one it was started for.
namespace yarl::VideoReward {

/// Shows a video and grants the reward when it is closed; a reward still waiting for a video that
/// never came is dropped. With no video ready, nothing changes and the answer is false.
bool Offer(std::function<void()> reward);

}  // namespace yarl::VideoReward
