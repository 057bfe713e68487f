#pragma once

#include <vector>

#include "engine/scene/object.h"

// Components that adapt the interface to the shape of the screen, once, as their scene starts.
namespace yarl {

/// Shows the one layout that was made for the shape nearest to the screen's.
class AspectRatioVariations : public Component {
 public:
  struct AspectRatioConfig {
    Ref<Object> panel;
    /// Width over height.
    float aspectRatio = 0;
  };
  /// Of those that are equally near, the first wins.
  std::vector<AspectRatioConfig> Configs;

  void UpdateAspectRatio() const;

 private:
  void OnStart() override { UpdateAspectRatio(); }
};

/// Has the `CanvasScaler` on its object fit the height on a very wide phone, and else the width.
class IPhoneXResizer : public Component {
 private:
  void OnStart() override;
};

/// Tells the kind of device from its screen and the build.
class DeviceType : public Component {
 public:
  enum class Device { Iphone, IphoneX, Ipad, Amazon, Other };

  static Device GetDeviceType();
  /// False until the build's configuration has been read.
  static bool IsAmazon();
};

}  // namespace yarl
