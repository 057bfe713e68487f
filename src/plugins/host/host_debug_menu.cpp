#include "plugins/host/host_debug_menu.h"

#include "engine/ports/gui.h"
#include "engine/system/screen.h"
#include "plugins/analytics/event_manager.h"
#include "plugins/events/zr_events.h"
#include "plugins/host/custom_resources_manager.h"

namespace yarl::CustomCode {
namespace {

constexpr int gridX = 3;
constexpr int gridY = 6;
constexpr int kRows = 5;

Rect Cells(int column, int row, int columns = 1, int rows = 1) {
  const int dx = Screen::Width() / (2 * gridX);
  const int dy = Screen::Height() / (gridY + 2);
  return {{Screen::Width() / 2 + column * dx, row * dy}, {columns * dx, rows * dy}};
}

}  // namespace

void HostDebugMenu::Draw(Gui& gui, CustomResourcesManager& host) {
  switch (debugMenuState_) {
    case DebugMenuState::Main: return DrawMainPage(gui, host);
    case DebugMenuState::ZrEvents: return DrawPluginPage<ZREvents::ZREvents>(gui);
    case DebugMenuState::Tallyra: return DrawPluginPage<Tallyra::EventManager>(gui);
  }
}

void HostDebugMenu::DrawMainPage(Gui& gui, CustomResourcesManager& host) {
  host.tallyraDebugMode = true;
  host.zrEventsDebugMode = true;

  const Rect MenuRect = Cells(0, 0, gridX, kRows);
  const int fontSize = static_cast<int>(std::min(MenuRect.size.x, MenuRect.size.y) / 18);
  gui.Box(MenuRect, "Custom Code Debug Menu\nPlugin: Custom Code\nCurrent Position: Plugins",
          fontSize);
  if (host.enableTallyra && gui.Button(Cells(0, 1), "Tallyra")) {
    debugMenuState_ = DebugMenuState::Tallyra;
    *Tallyra::EventManager::ccDebugMenu = true;
  }
  if (host.enableZREvents && gui.Button(Cells(1, 1), "ZREvents")) {
    debugMenuState_ = DebugMenuState::ZrEvents;
    *ZREvents::ZREvents::ccDebugMenu = true;
  }
  if (!host.enableTallyra && !host.enableZREvents) {
    gui.Label(Cells(0, 2, gridX, 4), "No compatible plugins enabled", fontSize);
  }
}

template <class Plugin>
void HostDebugMenu::DrawPluginPage(Gui& gui) {
  // A plug-in that is switched on but not listed has no page, and still needs a way back.
  Plugin* plugin = Plugin::Instance->Get();
  if (plugin) plugin->DrawDebugMenu(gui);
  if (!gui.Button(Cells(gridX - 1, kRows - 1), "Exit")) return;
  if (plugin) plugin->CloseDebugMenu();
  debugMenuState_ = DebugMenuState::Main;
}

}  // namespace yarl::CustomCode
