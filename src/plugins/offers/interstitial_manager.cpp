/*
 * Answers requests for a window by picking one from two schedules and raising the event that opens
 * it. Requests and new schedules arrive through the relay while the component is enabled.
 * ShowInterstitial drops a request during the shared cooldown, and TestShowInterstitial skips that
 * check. The stored session count, raised once per run in OnStart, chooses the schedule entry.
 */
#include "plugins/offers/interstitial_manager.h"

#include "engine/core/numbers.h"
#include "engine/storage/stores.h"
#include "plugins/offers/interstitial_event_manager.h"

namespace yarl::Kitwork::InterstitialManager {
namespace {

using Relay = InterstitialEventManager;

/// This launch's entry of a schedule; an empty entry when the schedule has none.
template <class Version>
Version OfThisLaunch(const std::vector<Version>& schedule) {
  if (schedule.empty()) return {};
  // Launches count from 1, and a missing or damaged count is lifted to 1 so that the subtraction
  // cannot wrap to a huge index. With 3 entries, launch 4 gives (4 - 1) % 3 = 0, the first entry
  // again.
  const int launch = std::max(Preferences::GetInt(InterstitialManager::sessionKey), 1);
  return schedule[static_cast<std::size_t>(launch - 1) % schedule.size()];
}

}  // namespace

void InterstitialManager::OnEnable() {
  WhileEnabled(Relay::onShowInterstitial->Subscribe([this] { ShowInterstitial(); }));
  WhileEnabled(Relay::onTestShowInterstitial->Subscribe([this] { TestShowInterstitial(); }));
  WhileEnabled(Relay::onResetCycle->Subscribe([this] { ResetCycle(); }));
  WhileEnabled(Relay::onChangeInterstitialCyclesData->Subscribe(
      [this](const CycleSchedule& list) { ChangeInterstitialCyclesData(list); }));
  WhileEnabled(Relay::onChangeStartInterstitialData->Subscribe(
      [this](const StartSchedule& list) { ChangeStartInterstitialData(list); }));
}

void InterstitialManager::OnStart() {
  // A second manager leaves before the count below, so one run adds one session however many
  // scenes bring a manager along.
  if (std::exchange(*isInit, true)) return object().Destroy();
  // Adding 1.0 makes the sum a double, so a stored count at the top of int does not overflow in
  // the addition.
  Preferences::SetInt(sessionKey, ToInt(Preferences::GetInt(sessionKey) + 1.0));
  object().KeepAcrossScenes();
}

void InterstitialManager::ShowInterstitial() {
  if (InterstitialTimerManager::TimeIsOver()) TestShowInterstitial();
}

void InterstitialManager::TestShowInterstitial() {
  if (std::exchange(firstShowInterstitial_, false)) {
    Open(OfThisLaunch(startInterstitialData).interstitialData);
  } else {
    ShowNextOfCycle();
  }
}

void InterstitialManager::ShowNextOfCycle() {
  const InterstitialDataList cycle = OfThisLaunch(interstitialCyclesData).interstitialData;
  if (cycle.empty()) return;
  // The index can stand past the end after a full round, or after a shorter schedule has arrived:
  // with 3 entries, index 3 goes back to 0.
  if (currentInterstitialDatas_ >= cycle.size()) ResetCycle();
  if (Open(cycle[currentInterstitialDatas_])) {
    ++currentInterstitialDatas_;
  } else {
    Log::Error("Нет окна на элементе цикла");
  }
}

// The data is recorded before the event is raised, so a listener can already read it from
// CurrentInterstitialData. True means that the request went out, not that a window came up.
bool InterstitialManager::Open(const InterstitialData* data) {
  if (!data || !data->interstitialWindow) return false;
  *currentInterstitialData = data;
  data->interstitialWindow->ActivateInterstitialWindow(true);
  return true;
}

void LocalInterstitialCyclesManager::SendInterstitial() const {
  Relay::ChangeStartInterstitialData(startInterstitialData);
  Relay::ChangeInterstitialCyclesData(interstitialCyclesData);
}

}  // namespace yarl::Kitwork::InterstitialManager
