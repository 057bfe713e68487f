#pragma once

#include "engine/ports/device.h"
#include "platform/desktop/options.h"

namespace yarl {

/// The facts of this machine. Its identifier is drawn once and kept in the profile.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const Options& options);

  Reachability InternetReachability() const override;
};

}  // namespace yarl
