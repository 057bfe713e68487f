/*
 * Runs a hut's collector from the video offer to the end of the countdown. A reward sets the
 * model's time and starts its timer, which calls back here at each tick to empty the store and
 * show the time left, and once more at the end to bring the button back. The time lives in the
 * model, so a stopped routine can be followed by another that goes on from there.
 */
#include "settlement/economy/collector/auto_collector.h"

#include <fmt/core.h>

#include "engine/ui/controls.h"
#include "plugins/events/ad.h"
#include "settlement/economy/huts/producing_hut_control.h"
#include "settlement/economy/purchases/video_reward.h"
#include "settlement/persistence/game_scene_manager.h"

namespace yarl {

namespace Video = ZREvents::Ad::RewardedVideo;

void AutoCollectorView::SetActive(bool value) const {
  timerObject->SetActive(value);
  counterObject->SetActive(!value);
  // This switches the holder and `ShowButton` the button itself, so whether a video is ready is
  // remembered while the countdown hides both.
  autoCollectButtonHolder->SetActive(!value);
}

void AutoCollectorView::ShowButton(bool shown) const {
  autoCollectButton->object().SetActive(shown);
}

void AutoCollectorView::ChangeValue(int time) const {
  // The seconds are padded to two digits: 125 reads "2:05".
  timerText->text = fmt::format("{}:{:02}", time / SECONDS_PER_MINUTE, time % SECONDS_PER_MINUTE);
}

void AutoCollectorController::OnCreate() {
  const GameSceneManager* scene = GameSceneManager::Instance();
  if (scene && scene->IsInit) return Init();
  WhileAlive(GameSceneManager::onInit->Subscribe([this] { Init(); }));
}

// Before `Init` there is no model and nothing happens. With no time left, the timer goes straight
// to its end, which shows the usual counter.
void AutoCollectorController::OnEnable() {
  // Deactivating the hut, as the region map may, ends the timer but not what the video earned.
  if (collectorModel_ && !autoCollectRoutine_.IsRunning()) RunTimer();
}

void AutoCollectorController::Init() {
  WhileAlive(Video::Impression->Subscribe([this] { OnShowReward(); }));
  WhileAlive(Video::Ready->Subscribe([this] { PrepareReward(); }));
  WhileAlive(collectorView->autoCollectButton->onClick.Subscribe([this] { ShowReward(); }));
  collectorModel_ = std::make_unique<AutoCollectorModel>(hutName);
  collectorView->SetActive(false);
  // `Ready` may have been raised before the subscription above, so the present state is asked for
  // as well.
  collectorView->ShowButton(Video::IsReady());
  if (collectorModel_->IsNeedStart()) StartCollect();
}

void AutoCollectorController::ShowReward() {
  // The callback holds a reference that it tests first, because the controller may be gone when
  // the reward comes.
  const bool shown = VideoReward::Offer([self = Ref(*this)] {
    if (self) self->SuccessReward();
  });
  if (!shown) collectorView->ShowButton(false);
}

void AutoCollectorController::StartCollect() {
  // Must come before `RunTimer`, whose routine ends at once when the time is 0.
  collectorModel_->timeValue = TIMER_VALUE;
  collectorView->SetActive(true);
  RunTimer();
}

void AutoCollectorController::RunTimer() {
  // Two routines would both lower the same time, and the countdown would run too fast.
  autoCollectRoutine_.Stop();
  autoCollectRoutine_ =
      Start(collectorModel_->Timer([this] { AutoCollectTick(); }, [this] { StopAutoCollect(); }));
}

void AutoCollectorController::AutoCollectTick() const {
  hutControl->PickUpResources();
  collectorView->ChangeValue(collectorModel_->timeValue);
}

void AutoCollectorController::StopAutoCollect() {
  autoCollectRoutine_.Stop();
  collectorView->SetActive(false);
}

}  // namespace yarl
