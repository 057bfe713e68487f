/*
 * Walks through a list of statuses by a chain of timers: NextStatus announces a status and starts
 * StatusTimer, which calls NextStatus again when its wait is over. The loaded event sets flags
 * that cut the current wait short and let NextStatus finish or speed up. Finish ends the listening
 * and records the day if an interstitial did load.
 */
#include "plugins/events/status_sequence.h"

#include "engine/core/random.h"
#include "engine/storage/stores.h"
#include "engine/system/calendar.h"
#include "plugins/events/logger.h"
#include "plugins/events/native_bridge.h"
#include "plugins/events/zr_events.h"
#include "plugins/utils/zr_network.h"

namespace yarl::ZREvents {
namespace {

constexpr float ALL_TIME = 30;
constexpr float deltaInterval = 0.5f;
constexpr std::string_view kLastStartupDay = "LastStartupDay";

}  // namespace

void StatusSequence::ListenForInterstitial() {
  onLoaded_ = ZREvents::InterstitialLoadedEvent->Subscribe([this] {
    zrLogger.Log("interstitialLoadedEvent");
    adsLoaded_ = TokenCancel_ = true;
  });
}

bool StatusSequence::isShowStartPopup() try {
  // Turns true in Finish, so no start pop-up is offered once a sequence has ended.
  if (firstShow_) return false;
  // Asked before the other checks, because isShowExitPopup returns this result even when the
  // answer here is false.
  ListenerReady_ = NativeBridge::SetInterstitialListener(*ZREvents::currentReceiverName);
  if (shown_ || !ZRUtils::ZRNetwork::IsConnected() || !ListenerReady_) return false;
  shown_ = Preferences::GetInt(kLastStartupDay, -1) == Calendar::DayOfYear();
  return !shown_;
} catch (const std::exception& failure) {
  zrLogger.Log(std::string("isShowStartPopup Error. Message: ") + failure.what());
  return false;
}

void StatusSequence::SetStatusInside(Component& runner, std::vector<std::string> statuses,
                                     bool isProcess) {
  runner_ = runner;
  statuses_ = std::move(statuses);
  isProcessStatus_ = isProcess;
  indexStatus_ = -1;
  adsLoaded_ = false;
  NextStatus();
}

void StatusSequence::NextStatus() {
  if (adsLoaded_ && isProcessStatus_) fastChange_ = true;
  // An empty list finishes at once, so the division below never meets a size of zero.
  if ((adsLoaded_ && !isProcessStatus_) || ++indexStatus_ >= std::ssize(statuses_)) return Finish();
  const float share = ALL_TIME / static_cast<float>(statuses_.size());
  // With five statuses the share is 6 seconds and the wait lies between 3 and 6. The rate raised
  // below is 4.5 / wait: 1.5 for a wait of 3, 0.75 for one of 6, and 2.25 for a hurried wait of 2.
  const float wait =
      fastChange_ ? static_cast<float>(Random::Range(2, 4)) : Random::Range(share / 2, share);
  if (indexStatus_ != 0) {
    // A copy, since a listener may start another sequence.
    ZREvents::ChangeStatus->Raise(std::string(statuses_[indexStatus_]), share * 0.75f / wait);
  }
  runner_->Start(StatusTimer(wait));
}

Routine StatusSequence::StatusTimer(float interval) {
  // Waits in half-second steps, so that a loaded interstitial is noticed within one step.
  for (float acum = 0; acum < interval && !TokenCancel_; acum += deltaInterval) {
    co_await Seconds(deltaInterval);
  }
  // Without this the next status would not wait at all.
  TokenCancel_ = false;
  NextStatus();
}

void StatusSequence::Finish() {
  onLoaded_.End();
  NativeBridge::RemoveInterstitialListener();
  ZREvents::EndShowStatus->Raise();
  // A day without a loaded interstitial is not recorded, so a later launch on that day may offer
  // the pop-up again.
  if (adsLoaded_) {
    Preferences::SetInt(kLastStartupDay, Calendar::DayOfYear());
    Preferences::Save();
    shown_ = true;
  }
  firstShow_ = true;
}

}  // namespace yarl::ZREvents
