/*
 * Ties one reward to the closing of one video: a single pending subscription is shared by all
 * callers, and a new offer takes the place of the old.
 */
#include "settlement/economy/purchases/video_reward.h"

#include "plugins/events/ad.h"

namespace yarl::VideoReward {
namespace {

namespace Video = ZREvents::Ad::RewardedVideo;

PerRun<Subscription> pending;

}  // namespace

bool Offer(std::function<void()> reward) {
  if (!Video::IsReady()) return false;
  *pending = Video::Closed->Subscribe([reward = std::move(reward)] {
    // Ended before the reward runs, because a reward that offers another video puts a new
    // subscription here, which must not be ended in its stead.
    pending->End();
    reward();
  });
  Video::Show();
  return true;
}

}  // namespace yarl::VideoReward
