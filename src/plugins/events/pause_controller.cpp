/*
 * Follows the interstitial events: an impression saves the time scale and stops time and sound,
 * and closing restores both.
 */
#include "plugins/events/pause_controller.h"

#include "engine/audio/audio_source.h"
#include "plugins/events/ad.h"

namespace yarl::ZREvents::PauseController {
namespace {

PerRun<float> previousTimeScale{1.f};

}  // namespace

void Init() {
  Ad::Interstitial::Impression->Subscribe(PauseApp).Detach();
  Ad::Interstitial::Closed->Subscribe(ResumeApp).Detach();
}

void PauseApp() {
  *needToPause = true;
  // A second pause finds a scale of 0 and keeps the saved one, so 1.5 paused twice still resumes
  // at 1.5.
  if (Time::Scale() > 0) *previousTimeScale = Time::Scale();
  Time::SetScale(0);
  AudioSource::SetAllPaused(true);
}

void ResumeApp() {
  *needToPause = false;
  Time::SetScale(*previousTimeScale);
  // Whoever else paused the sound did so for the same interstitial.
  AudioSource::SetAllPaused(false);
}

Routine SetPauseIfNecessery() {
  while (*needToPause) {
    if (Time::Scale() > 0) PauseApp();
    co_await NextFrame();
  }
}

}  // namespace yarl::ZREvents::PauseController
