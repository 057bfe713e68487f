#pragma once

#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace yarl::CustomQualitySetup {

struct CustomQualitySetting {
  /// The row serves devices with fewer megabytes than this.
  int ram = 0;
  int qualityLevel = 0;
  int overrideMasterTextureLevel = 0;
};

/// Picks the quality level and the texture limit from the device's memory, once in a run, by the
/// rows of the project file. A build made for debugging shows the choice in a corner.
class CustomQualitySetup : public Component {
 public:
  /// While the host has this set, `ccCustomMode` takes the place of `CustomMode`.
  static inline PerRun<bool> customCodeEnable;
  static inline PerRun<bool> ccCustomMode;

  /// Leaves the texture limit alone.
  bool CustomMode = false;

  const std::string& testInfo() const { return testInfo_; }

 private:
  void OnStart() override;
  void OnGui(Gui& gui) override;

  void StartCustomQuality();
  void Calculate();
  void SetLevel(std::size_t index);

  static inline PerRun<bool> used_;
  /// Sorted by memory.
  std::vector<CustomQualitySetting> customQualitySettings_;
  std::string testInfo_;
};

}  // namespace yarl::CustomQualitySetup
