#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace yarl::ZRLogging {

/// Puts a plug-in's prefix in front of its log lines. Warnings, errors and exceptions go to the
/// platform log; while the host is starting, every line also goes straight to the in-app console.
/// A logger never changes, so a plug-in keeps its own in a plain constant.
class ZRLogger {
 public:
  /// The one without a prefix.
  static const ZRLogger Logger;

  /// A blank is added to a prefix that does not end in one.
  static ZRLogger GetInstance(std::string_view prefix);

  /// Once start-up has ended, this writes nowhere.
  void Log(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;
  void LogException(const std::exception& exception) const;

  /// Adds one entry to the console's lists.
  static void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);

 private:
  std::string logPrefix_;
};

}  // namespace yarl::ZRLogging
