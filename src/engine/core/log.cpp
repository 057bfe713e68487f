/*
 * Prints log lines to stderr and hands them to listeners. The four public calls differ only in the
 * type they pass to one shared function, which prints first and raises the event after. The
 * verbose flag holds back plain lines from printing, not from listeners. A line logged while
 * another is being announced is still printed but raises no event.
 */
#include "engine/core/log.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/core/symbols.h"

namespace yarl::Log {
namespace {

struct State {
  Event<const LogLine&> onLine;
  bool verbose = false;
  bool announcing = false;
};
PerRun<State> state;

std::string_view Label(LogType type) {
  switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "warning: ";
    case LogType::Exception: return "exception: ";
    // Covers both Error and Assert.
    default: return "error: ";
  }
}

void Write(LogType type, std::string_view text) {
  if (type != LogType::Log || state->verbose) {
    const std::string line = fmt::format("{}{}\n", Label(type), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // A listener that logs must not hear itself.
  if (std::exchange(state->announcing, true)) return;
  // Finding the names takes a while, so plain lines and unheard ones go without.
  const bool traced = type != LogType::Log && state->onLine.HasSubscribers();
  // The stack text is a temporary that lives until this statement ends, so a listener must copy
  // the views it wants to keep.
  state->onLine.Raise({type, text, traced ? CallStack() : ""});
  state->announcing = false;
}

}  // namespace

void Info(std::string_view text) { Write(LogType::Log, text); }
void Warning(std::string_view text) { Write(LogType::Warning, text); }
void Error(std::string_view text) { Write(LogType::Error, text); }
void Exception(const std::exception& failure) { Write(LogType::Exception, failure.what()); }

void SetVerbose(bool verbose) { state->verbose = verbose; }
Event<const LogLine&>& OnLine() { return state->onLine; }

}  // namespace yarl::Log
