#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/native_calls.h"

namespace yarl::Tallyra {

/// Everything that analytics can tell the platform. Each operation describes itself as a `Call`,
/// and a platform's bridge decides how calls are made and traced. Nothing comes back, not even a
/// failure.
class INativeBridge {
 public:
  virtual ~INativeBridge() = default;

  /// Every operation writes a trace line after its work.
  bool DebugMode = false;

  void StartApp();
  void PauseApp();

  void StartScene(int sceneID, const std::string& sceneName);
  void ButtonClick(const std::string& buttonName);
  void GameOver(const std::string& mode);
  void LootAppend(const std::string& name, int volume);
  void LootConsume(const std::string& name, int volume, const std::string& target);
  void StartLevel(const std::string& name, const std::string& mode);
  void LevelWin(const std::string& name, const std::string& mode);
  void LevelLose(const std::string& name, const std::string& mode);

  void InappShopButtonClick();
  void InappItemButtonClick(const std::string& name, const std::string& inappItemID);
  void InappPurchaseCompleted(const std::string& inappItemID);
  void InappPurchaseFailed(const std::string& inappItemID);
  void InappPurchaseCancelled(const std::string& inappItemID);
  void InappPurchaseRefunded(const std::string& inappItemID);
  void InappPurchaseRestored(bool result);

  void LogEvent(const std::string& logEventName);
  void LogEvent(const std::string& logEventName, const StringMap& data);
  void LogTimedEvent(const std::string& timedEventName);
  void LogTimedEvent(const std::string& timedEventName, const StringMap& data);
  void EndTimedEvent(const std::string& timedEventName);
  void SetCustomData(const StringMap& data);

  void TLlogRevenue(const std::string& productID, float price, int quantity);
  void TLlogRevenueWithData(const std::string& productID, float price, int quantity,
                            const std::string& type, const std::string& receipt,
                            const std::string& data);

 protected:
  enum class Kind { typed, custom, revenue };
  struct Call {
    std::string_view operation;
    /// Empty when the operation never reaches the native side.
    std::string_view method = {};
    std::vector<NativeValue> arguments = {};
    /// What a trace says of the arguments.
    std::string detail = {};
    Kind kind = Kind::typed;
  };

  virtual void Connect() {}
  virtual void Perform(const Call& /*call*/) {}
  virtual void WriteTrace(const Call& call) const = 0;

 private:
  void Run(const Call& call);
  void RunLevel(std::string_view operation, std::string_view method, const std::string& name,
                const std::string& mode);
  void RunPurchase(std::string_view operation, std::string_view method,
                   const std::string& inappItemID);
  void RunCustom(std::string_view operation, std::string_view method, const std::string& name,
                 const StringMap* data = nullptr);
};

/// Calls the static methods of the native analytics class. Until `StartApp` has found that class,
/// calls are dropped.
class AndroidBridge final : public INativeBridge {
 private:
  void Connect() override;
  void Perform(const Call& call) override;
  void WriteTrace(const Call& call) const override;

  std::unique_ptr<NativeClass> eventGenerator_;
};

/// A bridge for a platform without the native class: it only writes traces.
class TracingBridge : public INativeBridge {
 protected:
  explicit TracingBridge(std::string_view platform) : platform_(platform) {}
  void WriteTrace(const Call& call) const override;
  std::string TraceText(const Call& call) const;

 private:
  std::string_view platform_;
};

class MacBridge final : public TracingBridge {
 public:
  MacBridge() : TracingBridge("macOS") {}

 private:
  void WriteTrace(const Call& call) const override;
};

class UWPBridge final : public TracingBridge {
 public:
  UWPBridge() : TracingBridge("UWP") {}
};

class MockBridge final : public TracingBridge {
 public:
  MockBridge() : TracingBridge("Mock") {}

  void ResumeApp() const { Note("ResumeApp"); }
  std::string GetAppID() const { return Note("GetAppID"); }
  std::string GetURL() const { return Note("GetURL"); }
  std::string GetDeviceInfo() const { return Note("GetDeviceInfo"); }
  std::string GetGeoInfo() const { return Note("GetGeoInfo"); }
  std::string GetAppInfo() const { return Note("GetAppInfo"); }

 private:
  /// Traces the operation and answers the empty text.
  std::string Note(std::string_view operation) const;
};

}  // namespace yarl::Tallyra
