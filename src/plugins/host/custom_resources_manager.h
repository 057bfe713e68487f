#pragma once

#include <functional>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace yarl::CustomCode {

/// Brings the application up.
class CustomResourcesManager : public Component {
 public:
  /// Start-up has ended.
  static inline PerRun<bool> isInit;
  static inline PerRun<Event<>> EndInit;

  /// Runs the callback at the end of start-up, or at once if that is past. It is never
  /// unsubscribed, so one that belongs to a component checks a `Ref`.
  static void isInitPlugin(std::function<void()> callback);
};

}  // namespace yarl::CustomCode
