/*
 * Sells settlers for influence. `SetButton` stores the offer and the settlement's figures, and a
 * click checks room first and price second before it changes the stock. The look follows the
 * influence in stock while the button is enabled.
 */
#include "screens/windows/huts/invite_settlers_button.h"

#include "engine/core/strings.h"
#include "screens/widgets/notice.h"
#include "screens/widgets/unaffordable_look.h"
#include "settlement/balance/numbers_converter.h"
#include "settlement/balance/words.h"
#include "settlement/economy/stock/resource_control.h"

namespace yarl {

void InviteSettlersButton::OnEnable() {
  CustomButton::OnEnable();
  WhileEnabled(onClick.Subscribe([this] { TryToInvite(); }));
  WhileEnabled(ResourceControl::resourceNumberChanged->Subscribe(
      [this](ResourceName resource, float /*amount*/) {
        if (resource == ResourceName::influence) ShowAffordability();
      }));
  // The stock may have changed while nothing was subscribed.
  ShowAffordability();
}

void InviteSettlersButton::SetButton(float populationNumber, float influenceNumber,
                                     float settlementPopulation, float settlementCapacity) {
  object().SetActive(true);
  populationNumber_ = populationNumber;
  influenceNumber_ = influenceNumber;
  settlementPopulation_ = settlementPopulation;
  settlementCapacity_ = settlementCapacity;

  using NumbersConverter::ConvertNumberToString;
  const std::string label = ReplaceAll(Words::Get("inviteOffer"), "populationNumber",
                                       ConvertNumberToString(populationNumber, true));
  buttonText->text =
      ReplaceAll(label, "influenceNumber", ConvertNumberToString(influenceNumber, true));
  // Needed after the new price is stored, as enabling the object above may have judged by the old
  // one.
  ShowAffordability();
}

void InviteSettlersButton::ShowAffordability() const {
  if (const auto* look = object().TryGet<UnaffordableLook>()) {
    look->Show(ResourceControl::IsEnoughResources(ResourceName::influence, influenceNumber_));
  }
}

void InviteSettlersButton::TryToInvite() {
  // Filling up exactly is allowed: 5 settlers join 45 at a capacity of 50, but not 46. Checked
  // before paying, so a refusal costs nothing.
  if (populationNumber_ + settlementPopulation_ > settlementCapacity_) {
    return SendErrorMessage(Words::Get("fullSettlement"));
  }
  if (!ResourceControl::TrySpendResources(ResourceName::influence, influenceNumber_)) {
    return SendErrorMessage(Words::Get("notEnough"));
  }
  ResourceControl::AddResources(ResourceName::population, populationNumber_);
  // Raised after both stock changes. The info window answers with a new `SetButton`, without which
  // the next click would be checked against the old population.
  SuccessfullClick.Raise();
}

void InviteSettlersButton::SendErrorMessage(std::string text) const {
  errorMessage->text = std::move(text);
  ShowRefusal(*errorMessage);
}

}  // namespace yarl
