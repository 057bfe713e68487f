/*
 * Builds prefixed log lines and keeps the console's two lists, which are static and can be filled
 * before a console exists. The logging methods reach HandleLog through KeepIfStarting during
 * start-up; a visible console calls it for platform log lines. HandleLog turns the line into an
 * entry, appends it to the full list and then updates the collapsed list from that.
 */
#include "plugins/logging/zr_logger.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/system/calendar.h"
#include "plugins/logging/zr_logger_console.h"

namespace yarl::ZRLogging {
namespace {

using Entry = ZRLoggerConsole::Log;

constexpr std::size_t kMaxEntries = 30;
constexpr std::size_t kDateLength = 19;
/// The date between its brackets, and the blank that follows.
constexpr std::size_t kStampLength = kDateLength + 3;

bool IsDateAndTime(const std::string& text) {
  // Year first, day first and month first, which covers what devices write.
  constexpr std::array kForms{"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%d.%m.%Y %H:%M:%S",
                              "%m/%d/%Y %H:%M:%S"};
  // The form has to use up the whole text. strptime checks a day only against the range 1 to 31,
  // whatever the month, so the date goes through the calendar as well.
  return text.size() == kDateLength && std::ranges::any_of(kForms, [&](const char* form) {
           std::tm time{};
           return strptime(text.c_str(), form, &time) == text.c_str() + text.size() &&
                  Calendar::ToInstant({time.tm_year + 1900, time.tm_mon + 1, time.tm_mday});
         });
}

Entry ToEntry(std::string_view line, std::string_view stackTrace, LogType type) {
  Entry entry{.stackTrace = std::string(stackTrace), .type = type};
  // Skips the opening bracket; an empty line starts at 0, since substr(1) would throw on it.
  // "[2024-01-31 10:20:30] Ready" splits into the stamp with its blank and "Ready".
  if (const std::string date(line.substr(line.empty() ? 0 : 1, kDateLength)); IsDateAndTime(date)) {
    entry.timestamp = '[' + date + "] ";
    line.remove_prefix(std::min(kStampLength, line.size()));
  }
  entry.message = line;
  return entry;
}

// Drops the oldest entry of a full list, so it has to run before an append to keep the list at 30
// or fewer.
void MakeRoom(std::vector<Entry>& list) {
  if (list.size() >= kMaxEntries) list.erase(list.begin());
}

void KeepIfStarting(std::string_view line, LogType type) {
  if (*ZRLoggerConsole::customCodeEnable && !*ZRLoggerConsole::customCodeIsInit) {
    ZRLogger::HandleLog(line, {}, type);
  }
}

}  // namespace

const ZRLogger ZRLogger::Logger;

ZRLogger ZRLogger::GetInstance(std::string_view prefix) {
  ZRLogger logger;
  logger.logPrefix_ = prefix;
  if (!prefix.empty() && !prefix.ends_with(' ')) logger.logPrefix_ += ' ';
  return logger;
}

void ZRLogger::Log(std::string_view message) const {
  KeepIfStarting(logPrefix_ + std::string(message), LogType::Log);
}

void ZRLogger::LogWarning(std::string_view message) const {
  const std::string line = logPrefix_ + std::string(message);
  yarl::Log::Warning(line);
  KeepIfStarting(line, LogType::Warning);
}

void ZRLogger::LogError(std::string_view message) const {
  const std::string line = logPrefix_ + std::string(message);
  yarl::Log::Error(line);
  KeepIfStarting(line, LogType::Error);
}

void ZRLogger::LogException(const std::exception& exception) const {
  yarl::Log::Exception(exception);
  // The text is passed on as it stands, without the logger's prefix.
  KeepIfStarting(exception.what(), LogType::Exception);
}

void ZRLogger::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  auto& logs = *ZRLoggerConsole::logs;
  auto& collapsed = *ZRLoggerConsole::collapsedLogs;
  MakeRoom(logs);
  MakeRoom(collapsed);

  const Entry& entry = logs.emplace_back(ToEntry(logString, stackTrace, type));
  // The timestamp takes no part, so the same message at another time is a repeat. `entry` refers
  // into `logs`, which must not grow again before the count below is done.
  const auto isRepeat = [&](const Entry& other) {
    return other.message == entry.message && other.stackTrace == entry.stackTrace;
  };
  const auto earlier = std::ranges::find_if(collapsed, isRepeat);
  Entry& summary = earlier == collapsed.end() ? collapsed.emplace_back(entry) : *earlier;
  // Counted anew from `logs` and not increased by one, so entries that have dropped out no longer
  // count. For A, B, A the summary of A gets 2.
  summary.logCount = static_cast<int>(std::ranges::count_if(logs, isRepeat));
}

}  // namespace yarl::ZRLogging
