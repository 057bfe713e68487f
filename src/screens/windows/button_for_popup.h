#pragma once

#include <typeindex>

#include "engine/scene/component.h"

namespace yarl {

/// Makes the `Button` on its object open a window.
class ButtonForPopup : public Component {
 public:
  enum class POPUPS {
    None,
    AttackPopup,
    BuildPanel,
    FailPopup,
    InfoPanel,
    LoadingPanel,
    MarketPanel,
    NoInternetPanel,
    RatingPanel,
    SettingsPanel,
    SuccessPopup,
    TutorialPanel,
  };

  POPUPS targetOpenPopups = POPUPS::None;

  /// The class of the window's control. A value that names no window gives the no-connection one.
  static std::type_index GetTypeTargetPopup(POPUPS targetPopup);

 private:
  void OnStart() override;
  void OpenTarget() const;
};

}  // namespace yarl
