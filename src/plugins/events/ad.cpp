/*
 * Forwards the game's advertising commands to `NativeBridge` and filters clicks on the banner's
 * cross. Native calls that enable the cross need a receiver name, so `EnableCross` leaves a
 * request in `enableCrossRequired` while that name is empty, and `EnableCrossRoutine` waits for
 * it. Clicks come back through `OnCrossClicked`, which shares the two lock flags with
 * `EnableCross` and `UnlockCross`.
 */
#include "plugins/events/ad.h"

#include "plugins/events/native_bridge.h"
#include "plugins/events/zr_events.h"

namespace yarl::ZREvents::Ad {
namespace {

PerRun<bool> crossLockRequired;
PerRun<bool> crossIsLocked;

}  // namespace

void EnableCross(bool lockRequired) {
  *crossLockRequired = lockRequired;
  if (ZREvents::currentReceiverName->empty()) {
    *enableCrossRequired = true;
  } else {
    NativeBridge::EnableCross(*ZREvents::currentReceiverName);
  }
}

void UnlockCross() { *crossIsLocked = false; }

// Looks at the name once per frame, since the native side can't be given an empty receiver.
Routine EnableCrossRoutine() {
  while (ZREvents::currentReceiverName->empty()) co_await NextFrame();
  ZREvents::Trace("Enable cross from coroutine");
  NativeBridge::EnableCross(*ZREvents::currentReceiverName);
}

void OnCrossClicked() {
  // With the lock, the first click finds false, stores true and goes on; the second finds true and
  // is dropped. Without it, the `&&` stops early and `crossIsLocked` keeps its value.
  if (*crossLockRequired && std::exchange(*crossIsLocked, true)) return;
  ZREvents::Trace("Cross clicked event handled");
  CrossClicked->Raise();
}

void Banner::SetBannerVisible(bool value) { NativeBridge::SetBannerVisible(value); }
int Banner::defaultBannerWidth() { return NativeBridge::GetBannerWidth(); }
int Banner::defaultBannerHeight() { return NativeBridge::GetBannerHeight(); }

int Banner::GetBannerWidth() {
  const int width = NativeBridge::GetBannerWidth();
  return width != 0 ? width : defaultBannerWidth();
}

int Banner::GetBannerHeight() {
  const int height = NativeBridge::GetBannerHeight();
  return height != 0 ? height : defaultBannerHeight();
}

bool Interstitial::IsReady() { return NativeBridge::IsInterstitialReady(); }
bool Interstitial::IsCommercialReady() { return NativeBridge::IsCommercialReady(); }
void Interstitial::Show() { NativeBridge::ShowInterstitial(); }
bool Interstitial::setInterstitialDelay(int seconds) {
  return NativeBridge::setInterstitialDelay(seconds);
}
int Interstitial::getCurrentInterstitialDelay() {
  return NativeBridge::getCurrentInterstitialDelay();
}
int Interstitial::TimeAfterInterstitial() { return NativeBridge::TimeAfterInterstitial(); }

bool RewardedVideo::IsReady() { return NativeBridge::IsRewardedVideoReady(); }
void RewardedVideo::Show() { NativeBridge::ShowRewardedVideo(); }

}  // namespace yarl::ZREvents::Ad
