#pragma once

#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/ports/gui.h"
#include "engine/scene/component.h"

namespace yarl::ZRLogging {

/// Shows the latest log lines over the game, in a window or as a bare overlay. A key or a shake of
/// the device shows and hides it, and it collects nothing while it is hidden.
class ZRLoggerConsole : public Component {
 public:
  struct Log {
    std::string timestamp;
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
    /// In `collapsedLogs`, how often the line stands in `logs`.
    int logCount = 1;
  };
  enum class WindowSize { FullScreen = 0, HalfSize = 1 };

  static constexpr std::string_view windowTitle = "ZRLoggerConsole";
  static constexpr float margin = 20;

  static inline PerRun<Ref<ZRLoggerConsole>> Instance;
  /// Oldest first. Start-up lines arrive here before there is a console.
  static inline PerRun<std::vector<Log>> logs;
  /// One entry for each distinct message and stack trace.
  static inline PerRun<std::vector<Log>> collapsedLogs;

  /// While the host has this set, the `cc` values take the place of the console's own settings.
  static inline PerRun<bool> customCodeEnable;
  static inline PerRun<bool> customCodeIsInit;
  static inline PerRun<bool> ccEnableConsole;
  static inline PerRun<int> ccFontSize;
  static inline PerRun<bool> ccUseTimestamp;
  static inline PerRun<bool> ccLightweightConsole;
  static inline PerRun<Key> ccToggleKey;
  static inline PerRun<float> ccShakeAcceleration;

  static void ClearLogs();

  bool enableConsole = false;
  int fontSize = 25;
  bool useTimestamp = false;
  /// The entries alone, without a window.
  bool lightweight = false;
  Key toggleKey = Key::backQuote;
  /// Compared with the square of the device's acceleration.
  float shakeAcceleration = 5;

  bool visible() const { return static_cast<bool>(listening_); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui(Gui& gui) override;

  void TakeHostSettings();
  void SetVisible(bool show);
  void FitWindow();
  void DrawEntries(Gui& gui, Rect area) const;
  void DrawControls(Gui& gui, Rect row);

  Subscription listening_;
  bool isCollapsed_ = false;
  bool showStackTrace_ = false;
  WindowSize windowSize_ = WindowSize::FullScreen;
  Rect windowRect_;
};

}  // namespace yarl::ZRLogging
