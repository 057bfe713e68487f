/*
 * Reads from the tutorial's panel and steps what the player is being asked to press, and whether
 * the tutorial is showing.
 */
#include "playtest/tutorial_arrow.h"

#include "engine/scene/scenes.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/tutorial/tutorial_step.h"

namespace yarl {

const Object* ArrowTarget() {
  const auto panel = TutorialPanelControl::instance();
  const auto asks = [](const TutorialStep& step) {
    return step.IsLive() && !step.needToClick.empty();
  };
  if (!panel || !panel->view().arrow || !Scenes::FindFirst<TutorialStep>(asks)) return nullptr;
  // The arrow hangs on the object it points at, so its parent is the answer.
  return panel->view().arrow->parent();
}

bool IsTutorialRunning() { return *TutorialPanelControl::IsTutorialShow; }

}  // namespace yarl
