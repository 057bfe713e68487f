#pragma once

#include "screens/windows/popup.h"

namespace yarl {

using SettingsPanelModel = PopupModel;

/// Keeps the third place among the windows.
class SettingsPanelView : public PopupView {
 private:
  void OnCreate() override { PinAt(2); }
};

/// Keeps the game still for as long as the window is up.
class SettingsPanelControl : public PopupControl<SettingsPanelControl> {
 private:
  void OnEnable() override {
    PopupControl::OnEnable();
    StopTimeWhileVisible();
  }
};

}  // namespace yarl
