/*
 * Checks analytics events, passes them to the native bridge, then logs them and raises the
 * matching event for listeners. Typed events go out at once, while custom events made too early
 * wait in a queue, and custom data in a slot of its own. The component opens the way: `OnStart`
 * waits for the configuration, and `LoadPlugin` sets `Instance`, starts the bridge and sends what
 * has waited. `Instance` is thus the switch between holding and sending. After that the frame loop
 * reports changes of scene and a stopped or resumed time scale.
 */
#include "plugins/analytics/event_manager.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "plugins/analytics/logger.h"
#include "plugins/analytics/menu.h"
#include "plugins/analytics/native_bridge.h"
#include "plugins/config/payment_gate.h"
#include "plugins/utils/zr_json.h"

namespace yarl::Tallyra {
namespace {

using ZRConfigsParser::ZRParseJsonConfig;
using ZRUtils::ZRJSON::JsonEncode;
using Notification = EmptyEventHandler EventManager::*;

// What `LoadPlugin` asks the configuration about; without that permission the plug-in does not
// start.
constexpr std::array<std::string_view, 1> PERMISSION_PAYMENT{"_ALL"};
// The limit for timed-event data and for custom data.
constexpr std::size_t kMaxKeys = 8;

/// The custom-event calls made before the start, in order.
PerRun<std::vector<std::function<void()>>> cachedLogEvents;
// Custom data set before the start. There is one slot, not a queue, so a later map replaces an
// earlier one.
PerRun<DataMap> custoData;
PerRun<UI::Menu> newMenu;

// Runs in the caller's own call, before anything is queued, so that the exception reaches the code
// that chose the key and not the start of the plug-in.
void RefuseReservedKeys(const StringMap& data) {
  for (const auto key : {EventManager::CUSTOM_EVENT_NAME_KEY, EventManager::END_TIMED_EVENT_KEY}) {
    if (std::ranges::find(data, key, &StringMap::value_type::first) == data.end()) continue;
    // The text says that this key may not be used as the key of a custom event.
    throw std::invalid_argument(
        fmt::format("Нельзя использовать {} в качестве ключа кастомного события!", key));
  }
}

// Drops entries from the front, and changes the map it is given. With ten entries `firstKept` is
// the third: the first two are named in warnings and erased, and eight remain. With eight or fewer
// nothing changes.
void LimitKeys(StringMap& data) {
  if (data.size() <= kMaxKeys) return;
  const auto firstKept = data.end() - kMaxKeys;
  // The warnings come before the erasure, while the entries still exist.
  std::for_each(data.begin(), firstKept,
                [](const auto& entry) { Log::Warning("Был удален эвент: " + entry.first); });
  data.erase(data.begin(), firstKept);
}

/// Logs and announces an operation that has gone to the bridge.
void Report(Notification notification, std::string_view line) {
  // The line is logged even when no manager has started; the event needs an instance to be raised
  // on.
  zrLogger.Log(line);
  if (const EventManager* manager = EventManager::Instance->Get()) (manager->*notification).Raise();
}

/// Sends now, or else when the plug-in starts.
void OnceStarted(std::function<void()> send) {
  *EventManager::Instance ? send() : cachedLogEvents->push_back(std::move(send));
}

void SendCachedEvents() {
  // The queue is emptied before the first call runs, so each call goes out once, and one that is
  // queued meanwhile does not disturb the loop.
  for (const auto& send : std::exchange(*cachedLogEvents, {})) send();
}

// Empties the slot and hands its map back to `SetCustomData`. This must run once `Instance` is
// set, or the map would go straight back into the slot. If nothing was held, the null map is
// ignored there.
void CacheCutomData() { EventManager::SetCustomData(std::exchange(*custoData, nullptr)); }

}  // namespace

void EventManager::LogEvent(const std::string& name) {
  if (name.empty()) return zrLogger.Log("ERROR Empty logEventName; LogEvent");
  // The lambda copies the name, so it may run long after the caller's string is gone.
  OnceStarted([=] {
    NativeBridge::LogEvent(name);
    Report(&EventManager::LogEventEvent, "LogEvent, with name: " + name);
  });
}

// The checks are made at the time of the call: an empty name or null data is logged and nothing is
// queued. The map itself is shared, not copied, so what the caller changes in it before the start
// is sent too.
void EventManager::LogEvent(const std::string& name, const DataMap& data) {
  if (name.empty()) return zrLogger.Log("ERROR Empty logEventName at LogEvent");
  if (!data) return zrLogger.Log("ERROR Data is null at LogEvent");
  RefuseReservedKeys(*data);
  OnceStarted([=] {
    NativeBridge::LogEvent(name, *data);
    Report(&EventManager::LogEventEvent,
           fmt::format("LogEvent, with name: {}, data: {}", name, JsonEncode(*data)));
  });
}

void EventManager::LogTimedEvent(const std::string& name) {
  if (name.empty()) return zrLogger.Log("ERROR Empty timedEventName at LogTimedEvent");
  OnceStarted([=] {
    NativeBridge::LogTimedEvent(name);
    Report(&EventManager::LogTimedEventEvent, "LogTimedEvent, with name: " + name);
  });
}

void EventManager::LogTimedEvent(const std::string& name, const DataMap& data) {
  if (name.empty()) return zrLogger.Log("ERROR Empty timedEventName at LogTimedEvent");
  if (!data) return zrLogger.Log("ERROR Data is null at LogTimedEvent");
  RefuseReservedKeys(*data);
  OnceStarted([=] {
    // Trimmed when sent, so the bridge and the log line below both see just the keys that remain.
    LimitKeys(*data);
    NativeBridge::LogTimedEvent(name, *data);
    Report(&EventManager::LogTimedEventEvent,
           fmt::format("LogTimedEvent, with name: {}, data: {}", name, JsonEncode(*data)));
  });
}

void EventManager::EndTimedEvent(const std::string& name) {
  if (name.empty()) return zrLogger.Log("ERROR Empty timedEventName at EndTimedEvent");
  OnceStarted([=] {
    NativeBridge::EndTimedEvent(name);
    Report(&EventManager::EndTimedEventEvent, "EndTimedEvent: " + name);
  });
}

// Null or empty data is ignored, so it does not clear a map held from before. Unlike the events,
// this raises no notification.
void EventManager::SetCustomData(const DataMap& data) {
  if (!data || data->empty()) return;
  RefuseReservedKeys(*data);
  // Done before the map is held or sent, so the caller's map is trimmed at once, even before the
  // start.
  LimitKeys(*data);
  if (!*Instance) {
    *custoData = data;
    return;
  }
  NativeBridge::SetCustomData(*data);
  zrLogger.Log("SetCustomData  : " + JsonEncode(*data));
}

// The pattern of the typed operations from here on: the bridge first, then `Report`, so that
// listeners hear of an event after it has been handed over. Arguments are not checked, and nothing
// is kept for later.
void EventManager::StartScene(int sceneID, const std::string& sceneName) {
  NativeBridge::StartScene(sceneID, sceneName);
  Report(&EventManager::StartSceneEvent,
         fmt::format("StartScene, sceneName={}, sceneID={}", sceneName, sceneID));
}

void EventManager::ButtonClick(const std::string& nameButton) {
  NativeBridge::ButtonClick(nameButton);
  Report(&EventManager::ButtonClickEvent, fmt::format("ButtonClick, nameButton={}", nameButton));
}

void EventManager::GameOver(const std::string& mode) {
  NativeBridge::GameOver(mode);
  Report(&EventManager::GameOverEvent, fmt::format("GameOver, mode={}", mode));
}

void EventManager::StartLevel(const std::string& nameLevel, const std::string& mode) {
  NativeBridge::StartLevel(nameLevel, mode);
  Report(&EventManager::StartLevelEvent,
         fmt::format("StartLevel, nameLevel={}, mode={}", nameLevel, mode));
}

void EventManager::LevelWin(const std::string& nameLevel, const std::string& mode) {
  NativeBridge::LevelWin(nameLevel, mode);
  Report(&EventManager::LevelWinEvent,
         fmt::format("LevelWin, nameLevel={}, mode={}", nameLevel, mode));
}

void EventManager::LevelLose(const std::string& nameLevel, const std::string& mode) {
  NativeBridge::LevelLose(nameLevel, mode);
  Report(&EventManager::LevelLoseEvent,
         fmt::format("LevelLose, nameLevel={}, mode={}", nameLevel, mode));
}

void EventManager::LootAppend(const std::string& name, int volume) {
  NativeBridge::LootAppend(name, volume);
  Report(&EventManager::LootAppendEvent,
         fmt::format("LootAppend, name={}, volume={}", name, volume));
}

void EventManager::LootConsume(const std::string& name, int volume, const std::string& target) {
  NativeBridge::LootConsume(name, volume, target);
  Report(&EventManager::LootConsumeEvent,
         fmt::format("LootConsume, name={}, volume={}, target={}", name, volume, target));
}

void EventManager::InappShopButtonClick() {
  NativeBridge::InappShopButtonClick();
  Report(&EventManager::InappShopButtonClickEvent, "InappShopButtonClick, ");
}

void EventManager::InappItemButtonClick(const std::string& name, const std::string& inappItemID) {
  NativeBridge::InappItemButtonClick(name, inappItemID);
  Report(&EventManager::InappItemButtonClickEvent,
         fmt::format("InappItemButtonClick, name={}, inappItemID={}", name, inappItemID));
}

void EventManager::InappPurchaseCompleted(const std::string& inappItemID) {
  NativeBridge::InappPurchaseCompleted(inappItemID);
  Report(&EventManager::InappPurchaseCompletedEvent,
         fmt::format("InappPurchaseCompleted, inappItemID={}", inappItemID));
}

void EventManager::InappPurchaseFailed(const std::string& inappItemID) {
  NativeBridge::InappPurchaseFailed(inappItemID);
  Report(&EventManager::InappPurchaseFailedEvent,
         fmt::format("InappPurchaseFailed, inappItemID={}", inappItemID));
}

void EventManager::InappPurchaseCancelled(const std::string& inappItemID) {
  NativeBridge::InappPurchaseCancelled(inappItemID);
  Report(&EventManager::InappPurchaseCancelledEvent,
         fmt::format("InappPurchaseCancelled, inappItemID={}", inappItemID));
}

void EventManager::InappPurchaseRefunded(const std::string& inappItemID) {
  NativeBridge::InappPurchaseRefunded(inappItemID);
  Report(&EventManager::InappPurchaseRefundedEvent,
         fmt::format("InappPurchaseRefunded, inappItemID={}", inappItemID));
}

void EventManager::InappPurchaseRestored(bool result) {
  NativeBridge::InappPurchaseRestored(result);
  Report(&EventManager::InappPurchaseRestoredEvent,
         fmt::format("InappPurchaseRestored, result={}", BoolText(result)));
}

// The bridge has no native method to call for revenue, yet the line is logged and the event raised
// as for the others, so listeners can still act on a sale.
void EventManager::TLlogRevenue(const std::string& productID, float price, int quantity) {
  NativeBridge::TLlogRevenue(productID, price, quantity);
  Report(
      &EventManager::RevenueLogEvent,
      fmt::format("TLlogRevenue, productID={}, price={}, quantity={}", productID, price, quantity));
}

void EventManager::TLlogRevenueWithData(const std::string& productID, float price, int quantity,
                                        const std::string& type, const std::string& receipt,
                                        const std::string& data) {
  NativeBridge::TLlogRevenueWithData(productID, price, quantity, type, receipt, data);
  Report(
      &EventManager::RevenueLogWithDataEvent,
      fmt::format(
          "TLlogRevenueWithData, productID={}, price={}, quantity={}, type={}, receipt={}, data={}",
          productID, price, quantity, type, receipt, data));
}

void EventManager::DrawDebugMenu(Gui& gui) { newMenu->Show(gui); }

// While `customCodeEnable` is set, the next frame copies `ccDebugMenu` over this flag again.
void EventManager::CloseDebugMenu() {
  DebugMenu = false;
  newMenu->Reset();
}

// The scene handler only sets a flag, and the next `OnFrame` does the work. The flag starts out
// true, so the scene that is already open is looked at in the first frame.
void EventManager::OnStart() {
  WhileAlive(Scenes::OnLoaded().Subscribe([this](const std::string&) { sceneLoaded_ = true; }));
  ZRParseJsonConfig::CreateIfMissing();
  // The parse may end after this component is gone, so the callback holds a `Ref` and tests it
  // first.
  ZRParseJsonConfig::isParseEnd([self = Ref(*this)] {
    if (self) self->LoadPlugin();
  });
}

void EventManager::OnFrame() {
  TakeHostSettings();
  // Clears the flag as it reads it, so several loads between two frames lead to one look at the
  // active scene.
  if (std::exchange(sceneLoaded_, false)) SetNewLevel();
  ProcessTimescale();
}

void EventManager::OnGui(Gui& gui) {
  if (DebugMenu && !*customCodeEnable) DrawDebugMenu(gui);
}

// Follows the application being paused, which is apart from `PauseEvent`: that one follows the
// time scale.
void EventManager::OnPause(bool paused) {
  zrLogger.Log(paused ? "Pause" : "Resume");
  paused ? NativeBridge::PauseApp() : NativeBridge::ResumeApp();
}

// Starts the plug-in once. A second manager, as when a scene that holds one is loaded again,
// destroys its own object and leaves the first in place; so does one without permission. The order
// below matters: `Instance` is set before anything held is sent, so that listeners are notified
// and custom data is not put back, and the bridge is started before it is given events.
void EventManager::LoadPlugin() {
  if (*Instance || !ZRConfigsParser::IsPaymentPermitted(PERMISSION_PAYMENT))
    return object().Destroy();
  *Instance = this;
  object().KeepAcrossScenes();
  NativeBridge::StartApp();
  // Taken before the test below, so that the host's debug setting counts at the start.
  TakeHostSettings();
  if (DebugMode) NativeBridge::SetDebugMode(true);
  SendCachedEvents();
  CacheCutomData();
}

// With the switch off, the component's settings stay as they are, including values copied earlier
// from the host.
void EventManager::TakeHostSettings() {
  if (!*customCodeEnable) return;
  DebugMenu = *ccDebugMenu;
  DebugMode = *ccDebugMode;
}

// Compares names, so loading the same scene again reports nothing.
void EventManager::SetNewLevel() {
  if (Scenes::ActiveName() == currentLevel_) return;
  currentLevel_ = Scenes::ActiveName();
  StartScene(Scenes::ActiveIndex(), currentLevel_);
  NewSceneEvent.Raise();
}

// Compares this frame's scale with the last one's. Scales of 1, 0, 0, 1 raise nothing, then
// `PauseEvent` twice, then `ResumeEvent` once; going from 1 to 0.5 raises nothing.
void EventManager::ProcessTimescale() {
  const float previous = std::exchange(currentTimescale_, Time::Scale());
  if (currentTimescale_ == 0) {
    PauseEvent.Raise();
  } else if (previous == 0) {
    ResumeEvent.Raise();
  }
}

}  // namespace yarl::Tallyra
