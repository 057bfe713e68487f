#pragma once

#include "plugins/analytics/event_manager.h"
#include "plugins/utils/debug_menu.h"

namespace yarl::Tallyra {

/// The data that goes with a test event.
DataMap TestData();

namespace UI {

using DebugUI::GUIButton;
using DebugUI::MenuFolder;

/// Lets a developer send each kind of event by hand, or a stream of random ones.
class Menu final : public DebugUI::Menu {
 public:
  Menu();

 private:
  MenuFolder GeneratorPage();
  MenuFolder CustomEventsPage();
  MenuFolder InnerEventsPage();
};

}  // namespace UI
}  // namespace yarl::Tallyra
