/*
 * Gives the plug-in free functions that pass their arguments to the bridge in nativeBridge and
 * hand its answer back unchanged. Nothing is cached or checked here, so a query asks the bridge
 * anew at each call. ZREvents uses them to register its receiver and to report scene events,
 * StatusSequence to hear of interstitials, while Policy and Sharing take some over by name as
 * their own interface. GetSocialNetworks alone does more, since it has to read JSON text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "plugins/events/bridges.h"

/// The way to the one installed bridge.
namespace yarl::ZREvents::NativeBridge {

// Its state, DebugMode included, is shared by everyone who calls the functions below.
inline PerRun<AndroidBridge> nativeBridge;

// A plain field of the bridge, where the last writer wins: the start of the plug-in, a frame under
// the host's settings or ZRSocialAPI::SetNativeSDK.
inline bool GetDebugMode() { return nativeBridge->DebugMode; }
inline void SetDebugMode(bool value) { nativeBridge->DebugMode = value; }

// ZREvents::ChangeAutoInterstitial subscribes these five directly to its events, so they must go
// on taking no arguments.
inline void NewSceneEvent() { nativeBridge->NewSceneEvent(); }
inline void PauseSceneEvent() { nativeBridge->PauseSceneEvent(); }
inline void ResumeSceneEvent() { nativeBridge->ResumeSceneEvent(); }
inline void ApplicationInactiveEvent() { nativeBridge->ApplicationInactiveEvent(); }
inline void OrientationChangeEvent() { nativeBridge->OrientationChangeEvent(); }

// The receiver is the name of the object that gets the messages; ZREvents passes its own. Despite
// the name, bannerType also takes kinds such as "sharing" and "policy".
inline void AddAdListener(const std::string& receiver, const std::string& bannerType) {
  nativeBridge->AddAdListener(receiver, bannerType);
}
inline void RemoveAdListener(const std::string& receiver, const std::string& bannerType) {
  nativeBridge->RemoveAdListener(receiver, bannerType);
}

inline void EnableCross(const std::string& receiver) { nativeBridge->EnableCross(receiver); }
inline void SetBannerVisible(bool value) { nativeBridge->SetBannerVisible(value); }
inline int GetBannerWidth() { return nativeBridge->GetBannerWidth(); }
inline int GetBannerHeight() { return nativeBridge->GetBannerHeight(); }

// StatusSequence keeps the answer and offers no start pop-up while it is false.
inline bool SetInterstitialListener(const std::string& receiver) {
  return nativeBridge->SetInterstitialListener(receiver);
}
inline void RemoveInterstitialListener() { nativeBridge->RemoveInterstitialListener(); }
inline bool IsInterstitialReady() { return nativeBridge->IsInterstitialReady(); }
inline bool IsCommercialReady() { return nativeBridge->IsCommercialReady(); }
inline void ShowInterstitial() { nativeBridge->ShowInterstitial(); }
inline bool setInterstitialDelay(int Delay) { return nativeBridge->setInterstitialDelay(Delay); }
inline int getCurrentInterstitialDelay() { return nativeBridge->getCurrentInterstitialDelay(); }
inline int TimeAfterInterstitial() { return nativeBridge->TimeAfterInterstitial(); }

inline void ShowRewardedVideo() { nativeBridge->ShowRewardedVideo(); }
inline bool IsRewardedVideoReady() { return nativeBridge->IsRewardedVideoReady(); }

// Policy takes over this whole group by using-declarations, except IsPolicyReady, which it wraps;
// a function renamed here must be renamed there too.
inline void ShowPolicyContent() { nativeBridge->ShowPolicyContent(); }
inline void ShowRegisterPolicyContent() { nativeBridge->ShowRegisterPolicyContent(); }
inline std::string GetPrivacyUrl() { return nativeBridge->GetPrivacyUrl(); }
inline std::string GetEulaUrl() { return nativeBridge->GetEulaUrl(); }
inline std::string GetTosUrl() { return nativeBridge->GetTosUrl(); }
inline std::string GetRegisterText() { return nativeBridge->GetRegisterText(); }
inline bool IsPolicyReady() { return nativeBridge->IsPolicyReady(); }
inline void StartGDPR() { nativeBridge->StartGDPR(); }
inline bool IsPolicyShown() { return nativeBridge->IsPolicyShown(); }
inline bool IsBasePolicyRequired() { return nativeBridge->IsBasePolicyRequired(); }
inline bool IsRegisterPolicyRequired() { return nativeBridge->IsRegisterPolicyRequired(); }
inline bool IsBasePolicyAccepted() { return nativeBridge->IsBasePolicyAccepted(); }
inline bool IsRegisterPolicyAccepted() { return nativeBridge->IsRegisterPolicyAccepted(); }
inline bool IsRegisterPolicyRevoked() { return nativeBridge->IsRegisterPolicyRevoked(); }
inline std::string GetPolicyError() { return nativeBridge->GetPolicyError(); }

inline void CheckInternetAccess(const std::string& url) { nativeBridge->CheckInternetAccess(url); }
inline void StartInternetChecking(const std::string& url, int timeInterval) {
  nativeBridge->StartInternetChecking(url, timeInterval);
}
inline void StopInternetChecking() { nativeBridge->StopInternetChecking(); }

inline void Share(const std::string& networkName, const StringMap& parameters) {
  nativeBridge->Share(networkName, parameters);
}

/// Empty when the native side answers anything but a JSON array.
std::vector<std::string> GetSocialNetworks();

}  // namespace yarl::ZREvents::NativeBridge
