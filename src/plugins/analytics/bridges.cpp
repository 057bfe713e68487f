/*
 * Turns analytics operations into `Call` records and passes them through `Run`, which has the
 * platform's bridge perform the call and then, in debug mode, trace it. The public methods supply
 * the native method's name, its arguments and the trace text; levels, purchases and custom events
 * share helpers for that. `StartApp` has to come first, because it runs `Connect`, where the
 * Android bridge finds its native class. The tracing bridges perform nothing, so there a `Call`
 * ends as a line of text at most.
 */
#include "plugins/analytics/bridges.h"

#include <fmt/core.h>

#include "engine/ports/ports.h"
#include "engine/system/native.h"
#include "plugins/analytics/logger.h"
#include "plugins/utils/zr_json.h"

namespace yarl::Tallyra {
namespace {

using ZRUtils::ZRJSON::JsonEncode;

// Looked up by this text at run time, so it has to match the native class's full name.
constexpr std::string_view kNativeClass = "com.zel.analytics.EventGenerator";

std::string LootDetail(const std::string& name, int volume) {
  return fmt::format(". name: {} volume: {}", name, volume);
}

}  // namespace

// The Android bridge catches a failed call inside `Perform`, so the trace is still written: it
// shows that a call was tried, not that it arrived.
void INativeBridge::Run(const Call& call) {
  Perform(call);
  if (DebugMode) WriteTrace(call);
}

// The detail brings its own leading separator, because the trace puts it straight after the
// operation. Name `3` and mode `hard` give `Call Android. StartLevel. name: 3 mode: hard`.
void INativeBridge::RunLevel(std::string_view operation, std::string_view method,
                             const std::string& name, const std::string& mode) {
  Run({operation, method, {name, mode}, fmt::format(". name: {} mode: {}", name, mode)});
}

void INativeBridge::RunPurchase(std::string_view operation, std::string_view method,
                                const std::string& inappItemID) {
  Run({operation, method, {inappItemID}, ". inappItemID: " + inappItemID});
}

// A null `data` means an event with a name alone: the same native method is then called with one
// argument instead of two.
void INativeBridge::RunCustom(std::string_view operation, std::string_view method,
                              const std::string& name, const StringMap* data) {
  Call call{operation, method, {name}, ". name: " + name, Kind::custom};
  if (data) {
    // The map goes last. `MacBridge` looks at the last argument to tell an event with data from
    // one without.
    call.arguments.emplace_back(*data);
    call.detail += " data: " + JsonEncode(*data);
  }
  Run(call);
}

void INativeBridge::StartApp() {
  // Connected first, so that the class is there for the operations that follow. `StartApp` itself
  // names no method, so beyond this it is only traced.
  Connect();
  Run({"StartApp"});
}
void INativeBridge::PauseApp() { Run({"PauseApp"}); }

void INativeBridge::StartScene(int sceneID, const std::string& sceneName) {
  Run({"StartScene",
       "generateStartSceneEvent",
       {sceneID, sceneName},
       fmt::format(" with ID: {} and name: {}", sceneID, sceneName)});
}
void INativeBridge::ButtonClick(const std::string& buttonName) {
  Run({"ButtonClick", "generateButtonClickEvent", {buttonName}, " with name: " + buttonName});
}
void INativeBridge::GameOver(const std::string& mode) {
  Run({"GameOver", "generateGameOverEvent", {mode}, " with mode: " + mode});
}
void INativeBridge::LootAppend(const std::string& name, int volume) {
  Run({"LootAppend", "generateLootAppendEvent", {name, volume}, LootDetail(name, volume)});
}
// The native method takes the target before the volume, unlike this one, so the arguments change
// places here.
void INativeBridge::LootConsume(const std::string& name, int volume, const std::string& target) {
  Run({"LootConsume",
       "generateLootConsumeEvent",
       {name, target, volume},
       LootDetail(name, volume)});
}
void INativeBridge::StartLevel(const std::string& name, const std::string& mode) {
  RunLevel("StartLevel", "generateStartLevelEvent", name, mode);
}
// The native names do not follow one pattern (`WinLevel` here, `LevelLose` below). They are plain
// text to the compiler, which cannot catch a misspelling.
void INativeBridge::LevelWin(const std::string& name, const std::string& mode) {
  RunLevel("LevelWin", "generateWinLevelEvent", name, mode);
}
void INativeBridge::LevelLose(const std::string& name, const std::string& mode) {
  RunLevel("LevelLose", "generateLevelLoseEvent", name, mode);
}

void INativeBridge::InappShopButtonClick() {
  Run({"InappShopButtonClick", "generateInAppShopButtonClickEvent"});
}
void INativeBridge::InappItemButtonClick(const std::string& name, const std::string& inappItemID) {
  Run({"InappItemButtonClick",
       "generateInAppItemButtonClickEvent",
       {name, inappItemID},
       fmt::format(". name: {} inappItemID: {}", name, inappItemID)});
}
void INativeBridge::InappPurchaseCompleted(const std::string& inappItemID) {
  RunPurchase("InappPurchaseCompleted", "generateInAppPurchaseCompletedEvent", inappItemID);
}
void INativeBridge::InappPurchaseFailed(const std::string& inappItemID) {
  RunPurchase("InappPurchaseFailed", "generateInAppPurchaseFailedEvent", inappItemID);
}
// The native name spells `Canceled` with one l; the operation's name, used for traces, has two.
void INativeBridge::InappPurchaseCancelled(const std::string& inappItemID) {
  RunPurchase("InappPurchaseCancelled", "generateInAppPurchaseCanceledEvent", inappItemID);
}
void INativeBridge::InappPurchaseRefunded(const std::string& inappItemID) {
  RunPurchase("InappPurchaseRefunded", "generateInAppPurchaseRefundedEvent", inappItemID);
}
void INativeBridge::InappPurchaseRestored(bool result) {
  Run({"InappPurchaseRestored",
       "generateInAppPurchaseRestoredEvent",
       {result},
       fmt::format(". result: {}", BoolText(result))});
}

void INativeBridge::LogEvent(const std::string& logEventName) {
  RunCustom("LogEvent", "generateLogEvent", logEventName);
}
void INativeBridge::LogEvent(const std::string& logEventName, const StringMap& data) {
  RunCustom("LogEvent", "generateLogEvent", logEventName, &data);
}
void INativeBridge::LogTimedEvent(const std::string& timedEventName) {
  RunCustom("LogTimedEvent", "generateLogTimedEvent", timedEventName);
}
void INativeBridge::LogTimedEvent(const std::string& timedEventName, const StringMap& data) {
  RunCustom("LogTimedEvent", "generateLogTimedEvent", timedEventName, &data);
}
void INativeBridge::EndTimedEvent(const std::string& timedEventName) {
  RunCustom("EndTimedEvent", "generateEndTimedEvent", timedEventName);
}
// The map is the sole argument, as there is no event name. The custom kind keeps this operation
// out of the macOS trace.
void INativeBridge::SetCustomData(const StringMap& data) {
  Run({"SetCustomData",
       "generateSetCustomData",
       {data},
       ". data: " + JsonEncode(data),
       Kind::custom});
}

// The native class has no method for revenue.
void INativeBridge::TLlogRevenue(const std::string&, float, int) {
  // Without a method, `Perform` on Android returns at once, so the product, price and quantity go
  // no further than this. The kind serves the traces.
  Run({.operation = "TLlogRevenue", .kind = Kind::revenue});
}
void INativeBridge::TLlogRevenueWithData(const std::string&, float, int, const std::string&,
                                         const std::string&, const std::string&) {
  Run({.operation = "TLlogRevenueWithData", .kind = Kind::revenue});
}

// A failure is logged and goes no further. `eventGenerator_` then stays null after a first
// attempt, and `Perform` drops what follows, so the game runs on without analytics.
void AndroidBridge::Connect() {
  try {
    eventGenerator_ = Ports::Current().native->FindClass(kNativeClass);
  } catch (const std::exception& failure) {
    zrLogger.LogException(failure);
  }
}

// Drops a call when the class was not found or when the operation names no method, as with
// `PauseApp`. An exception from the native side is logged here, so that it does not reach the game
// code that reported the event.
void AndroidBridge::Perform(const Call& call) {
  if (!eventGenerator_ || call.method.empty()) return;
  try {
    Native::Call(*eventGenerator_, call.method, call.arguments);
  } catch (const std::exception& failure) {
    zrLogger.LogException(failure);
  }
}

void AndroidBridge::WriteTrace(const Call& call) const {
  zrLogger.Log(fmt::format("Call Android. {}{}", call.operation, call.detail));
}

void TracingBridge::WriteTrace(const Call& call) const { zrLogger.Log(TraceText(call)); }

// Revenue shows a full stop in place of its detail: `Call UWP. TLlogRevenue.`
std::string TracingBridge::TraceText(const Call& call) const {
  return fmt::format("Call {}. {}{}", platform_, call.operation,
                     call.kind == Kind::revenue ? "." : call.detail);
}

// Writes typed and revenue calls in full, the latter with a space at the end. Of the custom calls
// it writes `LogEvent` with data and passes over the rest: `LogEvent` with a name alone, timed
// events and `SetCustomData`. `RunCustom` always puts the name in the arguments, so `back()` has
// an element once the operation is known to be `LogEvent`.
void MacBridge::WriteTrace(const Call& call) const {
  if (call.kind != Kind::custom) {
    Log::Info(TraceText(call) + (call.kind == Kind::revenue ? " " : ""));
  } else if (call.operation == "LogEvent" &&
             std::holds_alternative<StringMap>(call.arguments.back())) {
    // A fresh `Call` changes the operation's name in the text and keeps the detail: `Call macOS.
    // _TLcustom. name: ...`.
    Log::Info(TraceText({.operation = "_TLcustom", .detail = call.detail}));
  }
}

// Goes straight to `WriteTrace` and not through `Run`, since these operations have nothing to
// perform.
std::string MockBridge::Note(std::string_view operation) const {
  if (DebugMode) WriteTrace({operation});
  return {};
}

}  // namespace yarl::Tallyra
