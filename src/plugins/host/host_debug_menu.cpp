/*
 * Draws one page for each OnGui call of the host, chosen by a state that the buttons change. The
 * main page raises a plug-in's static `ccDebugMenu` and moves to its page; that page lets the
 * plug-in draw itself and adds the way back. A changed state takes effect at the next Draw.
 */
#include "plugins/host/host_debug_menu.h"

#include "engine/ports/gui.h"
#include "plugins/analytics/event_manager.h"
#include "plugins/events/zr_events.h"
#include "plugins/host/custom_resources_manager.h"
#include "plugins/utils/debug_menu.h"

namespace yarl::CustomCode {

using DebugUI::Cells;
using DebugUI::gridX;

void HostDebugMenu::Draw(Gui& gui, CustomResourcesManager& host) {
  switch (debugMenuState_) {
    case DebugMenuState::Main: return DrawMainPage(gui, host);
    case DebugMenuState::ZrEvents: return DrawPluginPage<ZREvents::ZREvents>(gui);
    case DebugMenuState::Tallyra: return DrawPluginPage<Tallyra::EventManager>(gui);
  }
}

void HostDebugMenu::DrawMainPage(Gui& gui, CustomResourcesManager& host) {
  // Set at each drawing of this page, so a false written elsewhere does not last while it is open.
  // The plug-ins receive the values through the host's ThrowParameters.
  host.tallyraDebugMode = true;
  host.zrEventsDebugMode = true;

  const Rect MenuRect = DebugUI::PageArea();
  DebugUI::DrawPage(gui, MenuRect, "Custom Code", "Plugins");
  if (host.enableTallyra && gui.Button(Cells(0, 1), "Tallyra")) {
    debugMenuState_ = DebugMenuState::Tallyra;
    *Tallyra::EventManager::ccDebugMenu = true;
  }
  if (host.enableZREvents && gui.Button(Cells(1, 1), "ZREvents")) {
    debugMenuState_ = DebugMenuState::ZrEvents;
    *ZREvents::ZREvents::ccDebugMenu = true;
  }
  if (!host.enableTallyra && !host.enableZREvents) {
    gui.Label(Cells(0, 2, gridX, 4), "No compatible plugins enabled", DebugUI::FontSize(MenuRect));
  }
}

template <class Plugin>
void HostDebugMenu::DrawPluginPage(Gui& gui) {
  // A plug-in that is switched on but not listed has no page, and still needs a way back.
  Plugin* plugin = Plugin::Instance->Get();
  if (plugin) plugin->DrawDebugMenu(gui);
  // Placed in the last column and last row of the grid. Until it is pressed the function ends
  // here, and the plug-in's page stays.
  if (!gui.Button(Cells(gridX - 1, DebugUI::kPageRows - 1), "Exit")) return;
  if (plugin) plugin->CloseDebugMenu();
  debugMenuState_ = DebugMenuState::Main;
}

}  // namespace yarl::CustomCode
