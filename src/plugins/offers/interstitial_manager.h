#pragma once

#include <string_view>

#include "engine/core/per_run.h"
#include "plugins/offers/interstitial_data.h"

namespace yarl::Kitwork::InterstitialManager {

/// Decides which window answers a request: the launch's start window first, then its cycle, round
/// and round. The first manager of a run stays for all of it.
class InterstitialManager : public Component {
 public:
  static constexpr std::string_view sessionKey = "Session";

  StartSchedule startInterstitialData;
  CycleSchedule interstitialCyclesData;

  /// The data of the window that was opened last, or null.
  static const InterstitialData* CurrentInterstitialData() { return *currentInterstitialData; }

  void ShowInterstitial();
  void TestShowInterstitial();
  void ResetCycle() { currentInterstitialDatas_ = 0; }
  void ChangeInterstitialCyclesData(const CycleSchedule& list) { interstitialCyclesData = list; }
  void ChangeStartInterstitialData(const StartSchedule& list) { startInterstitialData = list; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void ShowNextOfCycle();
  /// False when there is no window to open.
  static bool Open(const InterstitialData* data);

  static inline PerRun<const InterstitialData*> currentInterstitialData;
  static inline PerRun<bool> isInit;
  std::size_t currentInterstitialDatas_ = 0;
  bool firstShowInterstitial_ = true;
};

/// Sends schedules that the scene sets, for a build without a remote configuration.
class LocalInterstitialCyclesManager : public Component {
 public:
  StartSchedule startInterstitialData;
  CycleSchedule interstitialCyclesData;

  void SendInterstitial() const;

 private:
  void OnStart() override { SendInterstitial(); }
};

}  // namespace yarl::Kitwork::InterstitialManager
