#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/routine.h"

/// Advertising as the game sees it. Commands go to the native side at once; their outcomes come
/// back between frames as events, which the plug-in raises through the `On...` operations.
namespace yarl::ZREvents::Ad {

/// An event of a kind other than interstitial or rewarded video.
inline PerRun<Event<>> Unknown;
/// The banner's close cross was clicked.
inline PerRun<Event<>> CrossClicked;
/// The cross was asked for before the plug-in started, so its start must enable it.
inline PerRun<bool> enableCrossRequired;

/// With a lock, only the first click gets through until `UnlockCross`.
void EnableCross(bool lockRequired);
void UnlockCross();
/// Enables the cross as soon as the plug-in has started.
Routine EnableCrossRoutine();

inline void OnAdUnknownEvent() { Unknown->Raise(); }
void OnCrossClicked();

namespace Banner {

void SetBannerVisible(bool value);
int GetBannerWidth();
int GetBannerHeight();
int defaultBannerWidth();
int defaultBannerHeight();

}  // namespace Banner

namespace Interstitial {

inline PerRun<Event<>> Ready;
inline PerRun<Event<>> CommercialReady;
/// It has started showing.
inline PerRun<Event<>> Impression;
inline PerRun<Event<>> Closed;
inline PerRun<Event<>> Unknown;

bool IsReady();
bool IsCommercialReady();
void Show();
bool setInterstitialDelay(int seconds);
int getCurrentInterstitialDelay();
int TimeAfterInterstitial();

inline void OnReadyEvent() { Ready->Raise(); }
inline void OnCommercialReady() { CommercialReady->Raise(); }
inline void OnImpressionEvent() { Impression->Raise(); }
inline void OnClosedEvent() { Closed->Raise(); }
inline void OnUnknownEvent() { Unknown->Raise(); }

}  // namespace Interstitial

namespace RewardedVideo {

inline PerRun<Event<>> Ready;
inline PerRun<Event<>> Impression;
/// With the reward that the native side reports.
inline PerRun<Event<int>> Success;
/// Comes whether or not a success came before it.
inline PerRun<Event<>> Closed;
inline PerRun<Event<>> Unknown;

bool IsReady();
void Show();

inline void OnReadyEvent() { Ready->Raise(); }
inline void OnImpressionEvent() { Impression->Raise(); }
inline void OnSuccessEvent(int reward) { Success->Raise(reward); }
inline void OnClosedEvent() { Closed->Raise(); }
inline void OnUnknownEvent() { Unknown->Raise(); }

}  // namespace RewardedVideo
}  // namespace yarl::ZREvents::Ad
