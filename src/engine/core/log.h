#pragma once

#include <concepts>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace yarl {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogLine {
  LogType type;
  std::string_view text;
  std::string_view stackTrace;
};

template <class... Args>
class Event;

/// The platform log. Plain lines are printed only when verbose, the rest always.
namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& failure);

void SetVerbose(bool verbose);
/// Hears every line, printed or not.
Event<const LogLine&>& OnLine();

}  // namespace Log

/// Runs game code so that its failure costs a log line, not the frame.
void Guarded(std::invocable auto&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
}

/// The exit status of a program's `body`: failure, logged as an error, if an exception escapes it.
int ExitStatusOf(std::invocable auto&& body) {
  try {
    return body();
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace yarl
