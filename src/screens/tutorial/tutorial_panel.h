#pragma once

#include "engine/core/per_run.h"
#include "screens/windows/popup.h"

namespace yarl {

class Text;
class TutorialStep;

using TutorialPanelModel = PopupModel;

/// The guide's speech bubble and the arrow that shows what to press.
class TutorialPanelView : public PopupView {
 public:
  /// A button that covers the screen, built at scale 0.
  Ref<Button> fade;
  Ref<Object> speechBackRT;
  /// Anchored at the centre. It becomes a child of the button that it points at.
  Ref<Object> arrow;
  Ref<Text> speechText;

  void SetArrowTo(Object& parent) const;
  void ShowSpeechText(int numberOfSpeech) const;
  void ShowFade() const;

 private:
  void OnDestroy() override;
};

/// The tutorial's window. It stands in the game scene from the start, and is removed when the
/// tutorial ends or turns out not to be needed.
class TutorialPanelControl : public PopupControl<TutorialPanelControl> {
 public:
  static inline PerRun<bool> IsTutorialShow;
  static inline PerRun<Event<>> onStart;
  static inline PerRun<Event<>> onEnd;

  Ref<TutorialStep> firstStep;

  /// False once the window has been removed.
  static Ref<TutorialPanelControl> instance();

  void StartTutorial();
  void FinishTutorial() { DestroyTutorial(); }
  void DestroyTutorial();

  void SetArrowTo(Object& parent) const { view().SetArrowTo(parent); }
  void ShowSpeechText(int stepNumber) const { view().ShowSpeechText(stepNumber); }
  void ShowFade() const { view().ShowFade(); }

  TutorialPanelView& view() const { return object().Get<TutorialPanelView>(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace yarl
