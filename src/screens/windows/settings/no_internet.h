#pragma once

#include "screens/windows/popup.h"

namespace yarl {

using NoInternetModel = PopupModel;
using NoInternetView = PopupView;

/// The window that says there is no connection. A second one destroys itself.
class NoInternetControl : public PopupControl<NoInternetControl> {
 private:
  void OnCreate() override {
    if (IfLoaded()) return object().Destroy();
    PopupControl::OnCreate();
  }
};

}  // namespace yarl
