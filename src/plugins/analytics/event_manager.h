#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace yarl::Tallyra {

/// An event's data. The plug-in works on the caller's own map: it may remove surplus keys, and may
/// hold the map until it has started.
using DataMap = std::shared_ptr<StringMap>;
inline DataMap MakeData(StringMap entries) {
  return std::make_shared<StringMap>(std::move(entries));
}

using EmptyEventHandler = Event<>;

/// The analytics plug-in. Its statics check events and hand them to the native side; its one
/// component starts once the build configuration is parsed and reports every change of scene.
class EventManager final : public Component {
 public:
  static constexpr std::string_view CUSTOM_EVENT_NAME_KEY = "custom_event_name";
  static constexpr std::string_view END_TIMED_EVENT_KEY = "end_timed_event";

  /// Makes the bridge trace its calls. Read once, at the start.
  bool DebugMode = false;
  /// Draws the debug menu when there is no host to do so.
  bool DebugMenu = false;

  /// While this is set, the host's values below replace the settings above.
  static inline PerRun<bool> customCodeEnable;
  static inline PerRun<bool> ccDebugMode;
  static inline PerRun<bool> ccDebugMenu;

  /// Unset until the plug-in has started.
  static inline PerRun<Ref<EventManager>> Instance;

  // Custom events wait for the start. Data with a reserved key throws `std::invalid_argument`.
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const DataMap& data);
  static void LogTimedEvent(const std::string& name);
  /// Keeps the last eight keys, as does `SetCustomData`.
  static void LogTimedEvent(const std::string& name, const DataMap& data);
  static void EndTimedEvent(const std::string& name);
  static void SetCustomData(const DataMap& data);

  // Typed events do not wait: before the start they are lost.
  static void StartScene(int sceneID, const std::string& sceneName);
  static void ButtonClick(const std::string& nameButton);
  static void GameOver(const std::string& mode);
  static void StartLevel(const std::string& nameLevel, const std::string& mode);
  static void LevelWin(const std::string& nameLevel, const std::string& mode);
  static void LevelLose(const std::string& nameLevel, const std::string& mode);
  static void LootAppend(const std::string& name, int volume);
  static void LootConsume(const std::string& name, int volume, const std::string& target);
  static void InappShopButtonClick();
  static void InappItemButtonClick(const std::string& name, const std::string& inappItemID);
  static void InappPurchaseCompleted(const std::string& inappItemID);
  static void InappPurchaseFailed(const std::string& inappItemID);
  static void InappPurchaseCancelled(const std::string& inappItemID);
  static void InappPurchaseRefunded(const std::string& inappItemID);
  static void InappPurchaseRestored(bool result);
  static void TLlogRevenue(const std::string& productID, float price, int quantity);
  static void TLlogRevenueWithData(const std::string& productID, float price, int quantity,
                                   const std::string& type, const std::string& receipt,
                                   const std::string& data);

  void DrawDebugMenu(Gui& gui);
  void CloseDebugMenu();

  /// Sends a random test event ten times a second. Each start adds another such stream.
  void GenerateEventsStart();
  void GenerateEventsStop();
  bool isGenerateEvent() const { return !generators_.empty(); }
  static void RandomGenerate();
  /// Calls the operation of that name with test arguments; any other name does nothing.
  static void GenerateEvent(std::string_view name);

  EmptyEventHandler NewSceneEvent;
  /// Raised in every frame in which time stands still.
  EmptyEventHandler PauseEvent;
  EmptyEventHandler ResumeEvent;

  // Each is raised after its operation has gone out.
  EmptyEventHandler StartSceneEvent;
  EmptyEventHandler ButtonClickEvent;
  EmptyEventHandler GameOverEvent;
  EmptyEventHandler StartLevelEvent;
  EmptyEventHandler LevelWinEvent;
  EmptyEventHandler LevelLoseEvent;
  EmptyEventHandler LootAppendEvent;
  EmptyEventHandler LootConsumeEvent;
  EmptyEventHandler InappShopButtonClickEvent;
  EmptyEventHandler InappItemButtonClickEvent;
  EmptyEventHandler InappPurchaseCompletedEvent;
  EmptyEventHandler InappPurchaseFailedEvent;
  EmptyEventHandler InappPurchaseCancelledEvent;
  EmptyEventHandler InappPurchaseRefundedEvent;
  EmptyEventHandler InappPurchaseRestoredEvent;
  EmptyEventHandler RevenueLogEvent;
  EmptyEventHandler RevenueLogWithDataEvent;
  EmptyEventHandler LogEventEvent;
  EmptyEventHandler LogTimedEventEvent;
  EmptyEventHandler EndTimedEventEvent;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui(Gui& gui) override;
  void OnPause(bool paused) override;

  void LoadPlugin();
  void TakeHostSettings();
  void SetNewLevel();
  void ProcessTimescale();

  std::vector<RoutineHandle> generators_;
  bool sceneLoaded_ = true;
  std::string currentLevel_;
  float currentTimescale_ = 1;
};

}  // namespace yarl::Tallyra
