#pragma once

#include <string>

#include "screens/widgets/custom_button.h"

namespace yarl {

/// Sells settlers for influence. A press acts on the figures that the button was last given.
class InviteSettlersButton : public CustomButton {
 public:
  /// Built transparent. It starts out from its parent's pivot.
  Ref<Text> errorMessage;
  Ref<Text> buttonText;

  Event<> SuccessfullClick;

  /// Shows the button with an offer of so many settlers for so much influence.
  void SetButton(float populationNumber, float influenceNumber, float settlementPopulation,
                 float settlementCapacity);
  /// Hides the button.
  void SetButton() { object().SetActive(false); }

 private:
  void OnEnable() override;
  void TryToInvite();
  void ShowAffordability() const;
  void SendErrorMessage(std::string text) const;

  float populationNumber_ = 0;
  float influenceNumber_ = 0;
  float settlementPopulation_ = 0;
  float settlementCapacity_ = 0;
};

}  // namespace yarl
