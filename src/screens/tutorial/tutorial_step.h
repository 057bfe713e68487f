#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/object.h"

namespace yarl {

class Button;

/// One step of the tutorial. Steps are built disabled, and each enables the next once its buttons
/// have been pressed. A button that is gone is not waited for.
class TutorialStep : public Component {
 public:
  using TutorialCompleted = Event<>;
  /// Raised after the last step, which also ends every subscription to it.
  static inline PerRun<TutorialCompleted> tutorialCompleted;

  /// Picks the speech and the camera's position; 0 to 8.
  int stepNumber = 0;
  /// Made inert, and shrunk to nothing, as the step begins.
  std::vector<Ref<Button>> lockedButtons;
  std::vector<Ref<Object>> hiddenObjects;
  /// Given back as it ends.
  std::vector<Ref<Button>> unlockButtons;
  std::vector<Ref<Object>> showObjects;
  /// What is left to press, in any order; the arrow points at the first. A button that is listed
  /// twice takes two presses.
  std::vector<Ref<Button>> needToClick;
  /// Unset on the last step.
  Ref<TutorialStep> nextStep;
  /// Game seconds from the last press to the end of the step.
  float delayBeforeNext = 0;
  Event<> endOfStep;

  void StepInit();
  void RemoveButFromList(Button& btn);
  void StepResult();

 private:
  void OnEnable() override { StepInit(); }
  void OnFrame() override;
  void OnDisable() override { presses_.clear(); }
  void ListenForPresses();
  /// Points at the next button or, when none is left, counts down to the end.
  void MoveOn();

  std::vector<Subscription> presses_;
  bool itWas_ = false;
};

}  // namespace yarl
