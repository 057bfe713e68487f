#include "screens/tutorial/start_retutorial.h"

#include "engine/scene/scenes.h"
#include "screens/tutorial/tutorial_panel.h"
#include "settlement/persistence/savable_object.h"
#include "settlement/persistence/save_manager.h"

namespace yarl {

void StartRetutorial::Retutorial() {
  // Clearing the mark now would pass a new player off as one with a saved game.
  if (*TutorialPanelControl::IsTutorialShow) return;
  SaveManager::Instance().SaveProgress();
  SavableObject::SetTutorCompleted(false);
  Scenes::Load(LOADING_SCENE);
}

}  // namespace yarl
