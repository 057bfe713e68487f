#pragma once

#include "platform/desktop/desktop_device.h"

namespace yarl {

/// A desktop with someone sitting at it.
class SdlDevice final : public DesktopDevice {
 public:
  using DesktopDevice::DesktopDevice;

  /// Hands a web address, and nothing else, to the browser. No shell sees it.
  void OpenUrl(const std::string& url) override;
  void KeepScreenAwake() override;
};

}  // namespace yarl
