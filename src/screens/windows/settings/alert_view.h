#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/object.h"

namespace yarl {

/// A passing message that there is no connection. It keeps its object, which brings its own canvas,
/// for the whole run; a second one destroys itself.
class AlertView : public Component {
 public:
  /// Raise this to show the alert.
  static inline PerRun<Event<>> callAlertView;

  /// Real seconds for which it stays up.
  float timeClose = 2;
  /// The message, built inactive.
  Ref<Object> WindowNoConnection;

  /// Starts the wait over if the message is up already.
  void OpenAlert();

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine ShowForAWhile();

  RoutineHandle showing_;
};

}  // namespace yarl
