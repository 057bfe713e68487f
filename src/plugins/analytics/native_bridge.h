/*
 * Passes analytics calls on to a single Android bridge object and keeps a few texts about the
 * application beside it. The functions hold no state of their own and check nothing: arguments
 * reach the bridge as given and in the order of the calls. The getters of the first namespace are
 * also offered under the second, so a caller can use NativeBridge alone.
 */
#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "plugins/analytics/bridges.h"

namespace yarl::Tallyra {

/// What is known of the application on the native side.
namespace NativeInfo {

// SetParams fills only appId and payment. The other four have no setter here, so their getters
// return whatever was assigned to the variables directly.
inline PerRun<std::string> appId;
inline PerRun<std::string> payment;
inline PerRun<std::string> statUrl;
inline PerRun<std::string> deviceInfo;
inline PerRun<std::string> geoInfo;
inline PerRun<std::string> appInfo;

// Takes both texts by value and moves them in, so a temporary is not copied. Nothing is sent to
// the bridge.
inline void SetParams(std::string newAppId, std::string newPayment) {
  *appId = std::move(newAppId);
  *payment = std::move(newPayment);
}

inline std::string GetAppID() { return *appId; }
// Reads statUrl, despite the shorter name. Like the other getters it returns a copy, which later
// changes do not reach.
inline std::string GetURL() { return *statUrl; }
inline std::string GetDeviceInfo() { return *deviceInfo; }
inline std::string GetGeoInfo() { return *geoInfo; }
inline std::string GetAppInfo() { return *appInfo; }

}  // namespace NativeInfo

/// The way to the one installed bridge.
namespace NativeBridge {

// Being inline, this is the same object in every source that includes the header.
inline PerRun<AndroidBridge> nativeBridge;

using NativeInfo::GetAppID;
using NativeInfo::GetAppInfo;
using NativeInfo::GetDeviceInfo;
using NativeInfo::GetGeoInfo;
using NativeInfo::GetURL;

inline void SetDebugMode(bool debugMode) { nativeBridge->DebugMode = debugMode; }

inline void StartApp() { nativeBridge->StartApp(); }
inline void PauseApp() { nativeBridge->PauseApp(); }
// The bridge is told of a resume as another start, so a start, pause and resume reach it as
// StartApp, PauseApp, StartApp.
inline void ResumeApp() { StartApp(); }

inline void StartScene(int sceneID, const std::string& sceneName) {
  nativeBridge->StartScene(sceneID, sceneName);
}
inline void ButtonClick(const std::string& buttonName) { nativeBridge->ButtonClick(buttonName); }
inline void GameOver(const std::string& mode) { nativeBridge->GameOver(mode); }
inline void LootAppend(const std::string& name, int volume) {
  nativeBridge->LootAppend(name, volume);
}
inline void LootConsume(const std::string& name, int volume, const std::string& target) {
  nativeBridge->LootConsume(name, volume, target);
}
inline void StartLevel(const std::string& name, const std::string& mode) {
  nativeBridge->StartLevel(name, mode);
}
inline void LevelWin(const std::string& name, const std::string& mode) {
  nativeBridge->LevelWin(name, mode);
}
inline void LevelLose(const std::string& name, const std::string& mode) {
  nativeBridge->LevelLose(name, mode);
}

inline void InappShopButtonClick() { nativeBridge->InappShopButtonClick(); }
inline void InappItemButtonClick(const std::string& name, const std::string& inappItemID) {
  nativeBridge->InappItemButtonClick(name, inappItemID);
}
inline void InappPurchaseCompleted(const std::string& inappItemID) {
  nativeBridge->InappPurchaseCompleted(inappItemID);
}
inline void InappPurchaseFailed(const std::string& inappItemID) {
  nativeBridge->InappPurchaseFailed(inappItemID);
}
inline void InappPurchaseCancelled(const std::string& inappItemID) {
  nativeBridge->InappPurchaseCancelled(inappItemID);
}
inline void InappPurchaseRefunded(const std::string& inappItemID) {
  nativeBridge->InappPurchaseRefunded(inappItemID);
}
// Unlike the purchase calls above, this one carries an outcome and no item ID.
inline void InappPurchaseRestored(bool result) { nativeBridge->InappPurchaseRestored(result); }

inline void LogEvent(const std::string& logEventName) { nativeBridge->LogEvent(logEventName); }
// An empty map is still passed on as a map and does not turn into the call without data.
inline void LogEvent(const std::string& logEventName, const StringMap& data) {
  nativeBridge->LogEvent(logEventName, data);
}
inline void LogTimedEvent(const std::string& timedEventName) {
  nativeBridge->LogTimedEvent(timedEventName);
}
inline void LogTimedEvent(const std::string& timedEventName, const StringMap& data) {
  nativeBridge->LogTimedEvent(timedEventName, data);
}
// The name is the only link to an earlier LogTimedEvent, as no handle is kept here.
inline void EndTimedEvent(const std::string& timedEventName) {
  nativeBridge->EndTimedEvent(timedEventName);
}
inline void SetCustomData(const StringMap& data) { nativeBridge->SetCustomData(data); }

// The price is a float, so 9.99 arrives as about 9.9899998. No currency goes with it.
inline void TLlogRevenue(const std::string& productID, float price, int quantity) {
  nativeBridge->TLlogRevenue(productID, price, quantity);
}
// The last three parameters share one type, so the compiler will not notice if they are swapped.
inline void TLlogRevenueWithData(const std::string& productID, float price, int quantity,
                                 const std::string& type, const std::string& receipt,
                                 const std::string& data) {
  nativeBridge->TLlogRevenueWithData(productID, price, quantity, type, receipt, data);
}

}  // namespace NativeBridge
}  // namespace yarl::Tallyra
