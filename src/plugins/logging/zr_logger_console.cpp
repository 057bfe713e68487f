/*
 * Shows the collected log lines and decides when to collect them. Being visible is the same as
 * holding the log subscription, so SetVisible starts and stops both at once. Each frame takes the
 * host's settings first and then handles the toggle; OnGui draws from the static lists, either as
 * a bare overlay or in a window whose bottom row changes the view.
 */
#include "plugins/logging/zr_logger_console.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/system/input.h"
#include "engine/system/screen.h"
#include "plugins/logging/zr_logger.h"
#include "plugins/utils/single_instance.h"

namespace yarl::ZRLogging {
namespace {

Colour ColourOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception: return Colour::Hex(0xff5a50);
    case LogType::Warning: return Colour::Hex(0xffeb04);
    default: return {};
  }
}

Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

}  // namespace

void ZRLoggerConsole::ClearLogs() {
  logs->clear();
  collapsedLogs->clear();
}

void ZRLoggerConsole::OnStart() {
  if (!ClaimInstance(*Instance, *this)) return;
  // Comes before SetVisible, which would otherwise act on the component's own `enableConsole` and
  // not on the host's.
  TakeHostSettings();
  SetVisible(enableConsole);
}

void ZRLoggerConsole::OnFrame() {
  TakeHostSettings();
  // A disabled console is hidden and emptied in each frame, so entries that the logger adds
  // directly do not pile up either.
  if (!enableConsole) {
    SetVisible(false);
    return ClearLogs();
  }
  const Vec2 shake = Input::Acceleration();
  // The dot product is the squared length, which saves a root. At a threshold of 5, an
  // acceleration of (2, 1.5) gives 6.25 and toggles the console.
  if (Input::WentDown(toggleKey) || glm::dot(shake, shake) > shakeAcceleration) {
    SetVisible(!visible());
  }
}

void ZRLoggerConsole::OnGui(Gui& gui) {
  if (!visible()) return;
  if (lightweight) return DrawEntries(gui, {{0, 0}, ScreenSize() * Vec2(0.5f, 1)});
  FitWindow();
  windowRect_ = gui.Window(windowRect_, windowTitle, ScreenSize().x / 20, [&](Rect inside) {
    // The control row is a fifteenth of the window's width in height, and the list gets the rest:
    // at a width of 1500 the row takes 100.
    const float side = windowRect_.size.x / 15;
    const float listHeight = inside.size.y - side;
    DrawEntries(gui, {inside.origin, {inside.size.x, listHeight}});
    DrawControls(gui, {inside.origin + Vec2(0, listHeight), {inside.size.x, side}});
  });
}

void ZRLoggerConsole::TakeHostSettings() {
  if (!*customCodeEnable) return;
  enableConsole = *ccEnableConsole;
  fontSize = *ccFontSize;
  useTimestamp = *ccUseTimestamp;
  lightweight = *ccLightweightConsole;
  toggleKey = *ccToggleKey;
  shakeAcceleration = *ccShakeAcceleration;
}

void ZRLoggerConsole::SetVisible(bool show) {
  if (!show) return listening_.End();
  // The callback captures nothing and writes to static lists, so it does not depend on this
  // component's address.
  listening_ = yarl::Log::OnLine().Subscribe(
      [](const LogLine& line) { ZRLogger::HandleLog(line.text, line.stackTrace, line.type); });
}

void ZRLoggerConsole::FitWindow() {
  const Vec2 whole = ScreenSize() - 2 * margin;
  const Vec2 half = glm::floor(ScreenSize() / 2.f) - 2 * margin;
  const bool halved = windowSize_ == WindowSize::HalfSize;
  Vec2& size = windowRect_.size;
  // A height of zero means that the window was never placed. The origin is set only here, so later
  // calls keep the position that `gui.Window` returned.
  if (size.y == 0) windowRect_ = {Vec2(margin), whole};

  // An upright screen halves the height, a wide one the width. The banner's share comes from the
  // present size, so a full upright window settles over a few calls: with 1500 available it goes
  // to 1400, then 1406.7, and on towards 1406.25.
  if (Screen::Height() > Screen::Width()) {
    const float bannerSpace = size.y / 15;
    size.y = halved ? half.y : whole.y - bannerSpace;
  } else {
    const float bannerSpace = size.x / 15;
    size = {halved ? half.x : whole.x, whole.y - bannerSpace};
  }
}

void ZRLoggerConsole::DrawEntries(Gui& gui, Rect area) const {
  // A collapsed row may stand for lines of several times, so it shows its count and no timestamp.
  const bool stamped = useTimestamp && !isCollapsed_;
  std::vector<Gui::Row> rows;
  for (const Log& entry : isCollapsed_ ? *collapsedLogs : *logs) {
    const std::string line = stamped ? entry.timestamp + entry.message : entry.message;
    rows.push_back({showStackTrace_ ? entry.stackTrace : line, ColourOf(entry.type),
                    isCollapsed_ ? std::to_string(entry.logCount) : ""});
  }
  gui.List(area, rows, fontSize, windowRect_.size.x / 20);
}

void ZRLoggerConsole::DrawControls(Gui& gui, Rect row) {
  const float side = row.size.y;
  const int size = static_cast<int>(side * 0.5f);
  // Cuts a piece off the left of the remaining row, so the order of the calls is the layout. The
  // first three controls take 7.5 row heights, and "Clear" fills what is left.
  const auto next = [&row](float width) {
    Rect area{row.origin, {width, row.size.y}};
    row.origin.x += width;
    row.size.x -= width;
    return area;
  };

  const bool full = windowSize_ == WindowSize::FullScreen;
  if (gui.Control(next(side), {full ? "FS" : "1/2", size})) {
    windowSize_ = full ? WindowSize::HalfSize : WindowSize::FullScreen;
  }
  const auto checkbox = isCollapsed_ ? "Image/checkbox_true" : "Image/checkbox_false";
  if (gui.Control(next(3.5f * side), {" Collapse", size, "Hide repeated messages.", checkbox})) {
    isCollapsed_ = !isCollapsed_;
  }
  if (gui.Control(next(3 * side),
                  {"StackTrace", size, "Show log stack traces.", {}, showStackTrace_})) {
    showStackTrace_ = !showStackTrace_;
  }
  // Both lists are emptied together, so the collapsed counts cannot outlive the lines they were
  // counted from.
  if (gui.Control(row, {"Clear", size, "Clear the contents of the console."})) ClearLogs();
}

}  // namespace yarl::ZRLogging
