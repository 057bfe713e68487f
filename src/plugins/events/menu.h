#pragma once

#include "plugins/utils/debug_menu.h"

namespace yarl::ZREvents::UI {

using DebugUI::GUIButton;
using DebugUI::MenuFolder;

/// Lets a developer try listeners, ads and social profiles without the game.
class Menu final : public DebugUI::Menu {
 public:
  Menu();

 private:
  MenuFolder AdPage(std::string name, const std::string& kind, std::vector<MenuFolder> actions);
};

}  // namespace yarl::ZREvents::UI
