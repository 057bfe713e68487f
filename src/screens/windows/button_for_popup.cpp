/*
 * Turns a click on the object's button into the opening of a window. The chosen enum value is
 * mapped to the type of a window's control, and the popup manager is asked for the panel of that
 * type.
 */
#include "screens/windows/button_for_popup.h"

#include "engine/ui/controls.h"
#include "screens/flow/loading_scene.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/windows/huts/build_popup.h"
#include "screens/windows/huts/info_popup.h"
#include "screens/windows/market/market_popup.h"
#include "screens/windows/raids/attack_popup.h"
#include "screens/windows/raids/raid_result.h"
#include "screens/windows/rating/rating_panel.h"
#include "screens/windows/settings/no_internet.h"
#include "screens/windows/settings/settings_panel.h"

namespace yarl {

std::type_index ButtonForPopup::GetTypeTargetPopup(POPUPS targetPopup) {
  switch (targetPopup) {
    case POPUPS::AttackPopup: return typeid(AttackPopupControl);
    case POPUPS::BuildPanel: return typeid(BuildPopupControl);
    case POPUPS::FailPopup: return typeid(FailPopupControl);
    case POPUPS::InfoPanel: return typeid(InfoPopupControl);
    case POPUPS::LoadingPanel: return typeid(LoadingController);
    case POPUPS::MarketPanel: return typeid(MarketPopupControl);
    case POPUPS::RatingPanel: return typeid(RatingPanelControl);
    case POPUPS::SettingsPanel: return typeid(SettingsPanelControl);
    case POPUPS::SuccessPopup: return typeid(SuccessPopupControl);
    case POPUPS::TutorialPanel: return typeid(TutorialPanelControl);
    // Takes in `None` and `NoInternetPanel`, and also a value added to the enum without a case of
    // its own.
    default: return typeid(NoInternetControl);
  }
}

void ButtonForPopup::OnStart() {
  WhileAlive(object().Get<Button>().onClick.Subscribe([this] { OpenTarget(); }));
}

void ButtonForPopup::OpenTarget() const {
  using PopupManagerSpace::PopupManager;
  // Looked up at each click, not once at the start; without such a panel the click does nothing.
  // Nothing here fills the window with content before it shows.
  if (auto* window = PopupManager::GetPanel(GetTypeTargetPopup(targetOpenPopups))) window->Show();
}

}  // namespace yarl
