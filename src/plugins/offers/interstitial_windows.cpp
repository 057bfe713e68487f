/*
 * Puts windows on screen in answer to the relay's open and close event, and holds the ad window
 * and buttons that raise such requests. The controller keeps each window's object by id and tracks
 * the one that is showing. An ad window shows its ad when it is enabled, and on the ad's end asks
 * the relay to close it and starts the cooldown.
 */
#include "plugins/offers/interstitial_windows.h"

#include "engine/audio/audio_source.h"
#include "plugins/events/ad.h"
#include "plugins/offers/interstitial_event_manager.h"

namespace yarl::Kitwork::InterstitialManager {

void InterstitialWindowController::OnEnable() {
  WhileEnabled(InterstitialEventManager::onActivateInterstitialWindow->Subscribe(
      [this](const InterstitialWindow* window, bool open) { OnActivateWindow(window, open); }));
}

void InterstitialWindowController::OnActivateWindow(const InterstitialWindow* window, bool open) {
  if (open) {
    // An open request clears the screen before it looks at its own window, so even a null one
    // closes what was showing.
    HideCurrent();
    if (!window) return Log::Error("Вызов пустого окна");
    Open(*window);
  } else if (window && interstitialWindowInPool_.contains(window->id)) {
    HideCurrent();
  }
}

void InterstitialWindowController::Open(const InterstitialWindow& window) {
  // The reference stays valid if a hook opens another window meanwhile, because inserting into a
  // std::map does not move its elements.
  Ref<Object>& pooled = interstitialWindowInPool_[window.id];
  if (!pooled) {
    // Made asleep, so that it is on record before its own hooks can close it.
    pooled = Instantiate(
        [&](Object& parent) -> Object& {
          Object& made = window.content(parent);
          made.name = window.id;
          made.SetActive(false);
          return made;
        },
        object());
  }
  // Recorded before it is activated: a hook that closes the window at once must find it here, or
  // HideCurrent would have nothing to hide.
  currentInterstitialWindow_ = pooled;
  pooled->SetActive(true);
}

void InterstitialWindowController::HideCurrent() {
  // The pointer is cleared before the object is switched off, so a close request from one of its
  // hooks finds nothing left to hide.
  if (const Ref<Object> showing = std::exchange(currentInterstitialWindow_, nullptr)) {
    showing->SetActive(false);
  }
}

void ExampleAdsWindow::OnEnable() {
  namespace Interstitial = ZREvents::Ad::Interstitial;
  WhileEnabled(Interstitial::Impression->Subscribe([this] {
    pausedAudio_ = true;
    AudioSource::SetAllPaused(true);
  }));
  WhileEnabled(Interstitial::Closed->Subscribe([this] {
    // Hiding the window can run OnDisable within this call, which already resumes the audio. The
    // lines below still matter when CloseWindow returns early for want of data.
    CloseWindow();
    pausedAudio_ = false;
    AudioSource::SetAllPaused(false);
  }));
  if (simulationWindow) simulationWindow->SetActive(false);
  // Asked for last, so that both subscriptions are in place even if an event comes during the
  // call.
  Interstitial::Show();
}

void ExampleAdsWindow::OnDisable() {
  // Hidden in the middle of its ad, the window would never hear that the ad has closed.
  if (std::exchange(pausedAudio_, false)) AudioSource::SetAllPaused(false);
}

void ExampleAdsWindow::CloseWindow() const {
  if (!interstitialData || !interstitialData->interstitialWindow) return;
  // The cooldown counts from the close, not from the opening: with an interval of 60,
  // ShowInterstitial requests are dropped for the next 60 real seconds.
  interstitialData->interstitialWindow->ActivateInterstitialWindow(false);
  interstitialData->AddTime();
}

void InterstitialButton::OnButtonClicked() {
  if (!interstitialWindow) return;
  interstitialWindow->ActivateInterstitialWindow(interstitialAction == InterstitialAction::Open);
}

void ResetButton::OnButtonClicked() { InterstitialEventManager::ResetCycle(); }

void TimeButton::OnButtonClicked() {
  if (interstitialData) interstitialData->AddTime();
}

}  // namespace yarl::Kitwork::InterstitialManager
