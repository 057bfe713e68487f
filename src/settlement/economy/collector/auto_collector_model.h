#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "settlement/balance/enumerations.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {

/// How long a hut's collector has left to run. Unlike the other models, it lasts for one scene.
class AutoCollectorModel final : public SavableObject {
 public:
  static constexpr auto AUTO_COLLECTOR_TIME = "auto_collector_time";
  static constexpr int DEFAULT_TIME_VALUE = 0;
  /// Seconds from one pick-up to the next.
  static constexpr int tickValue = 1;

  /// Seconds; 0 when idle.
  int timeValue = DEFAULT_TIME_VALUE;

  explicit AutoCollectorModel(HutName hutName);

  bool IsNeedStart() const { return timeValue > 0; }
  /// Counts down to 0. The first tick comes at once, and the end a step after the last.
  Routine Timer(std::function<void()> onTick, std::function<void()> onEnd);

  void SaveData() override;
  void LoadSavedData() override;
  void TutorData() override { timeValue = DEFAULT_TIME_VALUE; }

 private:
  std::string key_;
};

}  // namespace yarl
