#pragma once

#include <string>
#include <string_view>

#include "settlement/balance/object_keys.h"

/// The game's own vocabulary of analytics events.
namespace yarl::AnalytManager {

inline constexpr std::string_view version = "1.0.0";
inline constexpr std::string_view source = "start_sunrise_offer";

void HutBuilt(HutName hut);
void RateUpgraded(HutName hut, int level);
void CapacityUpgraded(HutName hut, int level);
void LevelUpgraded(HutName hut, int level);
void Upgraded(HutName hut, int level, const std::string& type);

void RatingOpened();
void RatingSuccess();
void RatingFail();

void TutorialStarted();
void TutorialFinished();

void ShowStart();
void ShowBeggar();
void VideoCall(const std::string& videoSource);
void NoInternet();

void ShowOffer();
void CloseOffer();
/// Sends an offer's event with the version and source of the offer.
void SetAnality(const std::string& action);

// Moments that the game marks but does not report.
inline void TutorualDone() {}
inline void AdsShow() {}
inline void AdsClose() {}

}  // namespace yarl::AnalytManager
