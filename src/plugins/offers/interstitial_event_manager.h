#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "plugins/offers/interstitial_data.h"

namespace yarl::Kitwork::InterstitialManager {

/// The relay between those who ask for windows and those who pace and show them.
class InterstitialEventManager {
 public:
  static inline PerRun<Event<>> onShowInterstitial;
  static inline PerRun<Event<>> onTestShowInterstitial;
  static inline PerRun<Event<>> onResetCycle;
  static inline PerRun<Event<const CycleSchedule&>> onChangeInterstitialCyclesData;
  static inline PerRun<Event<const StartSchedule&>> onChangeStartInterstitialData;
  static inline PerRun<Event<const InterstitialWindow*, bool>> onActivateInterstitialWindow;

  /// Dropped while the cooldown runs.
  static void ShowInterstitial() { onShowInterstitial->Raise(); }
  /// Answered whatever the cooldown.
  static void ShowTestInterstitial() { onTestShowInterstitial->Raise(); }
  static void ResetCycle() { onResetCycle->Raise(); }
  static void ChangeInterstitialCyclesData(const CycleSchedule& schedule) {
    onChangeInterstitialCyclesData->Raise(schedule);
  }
  static void ChangeStartInterstitialData(const StartSchedule& schedule) {
    onChangeStartInterstitialData->Raise(schedule);
  }
  static void ActivateInterstitialWindow(const InterstitialWindow* window, bool open) {
    onActivateInterstitialWindow->Raise(window, open);
  }
};

/// A countdown in real time. It starts out over.
class TimerManager {
 public:
  /// Sets the end afresh, even if it was further away.
  void AddTime(float seconds) { currentTime_ = Now() + ToTicks(seconds); }
  bool TimeIsOver() const { return currentTime_ <= Now(); }
  float RestOfTime() const { return ToSeconds(currentTime_ - Now()); }

 private:
  static Ticks Now() { return Time::Now(Timeline::real); }
  Ticks currentTime_ = Now();
};

/// The one cooldown that all paced windows share.
class InterstitialTimerManager {
 public:
  static void AddTime(int seconds) {
    if (seconds > 0) currentInterstitialCoolDown->AddTime(static_cast<float>(seconds));
  }
  static bool TimeIsOver() { return currentInterstitialCoolDown->TimeIsOver(); }

 private:
  static inline PerRun<TimerManager> currentInterstitialCoolDown;
};

}  // namespace yarl::Kitwork::InterstitialManager
