#pragma once

namespace yarl {
class Gui;
}

namespace yarl::CustomCode {

class CustomResourcesManager;

/// The host's menu on the right half of the screen, which leads into the plug-ins' own.
class HostDebugMenu {
 public:
  enum class DebugMenuState { Main = 1, ZrEvents = 2, Tallyra = 3 };

  /// Showing the first page switches the host's debug modes on.
  void Draw(Gui& gui, CustomResourcesManager& host);

 private:
  void DrawMainPage(Gui& gui, CustomResourcesManager& host);
  template <class Plugin>
  void DrawPluginPage(Gui& gui);

  DebugMenuState debugMenuState_ = DebugMenuState::Main;
};

}  // namespace yarl::CustomCode
