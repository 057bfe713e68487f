/*
 * Trades a whole amount of one stock for a neighbour's good, at a course worked out from weights
 * and trust. The toggles and the slider write their choices into the model, the counters are
 * filled from it, and `Exchange` acts on it. Showing the window, choosing another resource to give
 * and finishing a trade start the amount again from 0. While the window is enabled, a change of
 * stock can also shrink the slider's range.
 */
#include "screens/windows/market/market_popup.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/numbers.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/economy/stock/resource_counters.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {
namespace {

// Each resource offered on our side needs an entry here, since `at` throws for a missing one.
const std::map<ResourceName, int> resourcesWeight{
    {ResourceName::wood, 1}, {ResourceName::stone, 2},   {ResourceName::meat, 3},
    {ResourceName::fish, 3}, {ResourceName::leather, 4}, {ResourceName::iron, 5}};

constexpr float kDiscountPerTrust = 0.05f;

}  // namespace

SettlementName MarketPopupModel::nativeResourceSettlement() const {
  return ObjectKeys::GetRedsProducingResource(nativeResourceName);
}

// A trust of 40 takes 40 * 0.05 = 2 off the default 10 and leaves 8.
int MarketPopupModel::NativeResourceWeight() const {
  const int trust = SettlementModelsDictionary::GetRedsSettlementTrust(nativeResourceSettlement());
  return DEFAULT_NATIVE_RESOURCE_WEIGHT - ToInt(static_cast<float>(trust) * kDiscountPerTrust);
}

int MarketPopupModel::OurResourceWeight() const { return resourcesWeight.at(ourResourceName); }

// Integer division drops the remainder: weights of 10 and 3 give a course of 3. The minimum of 1
// keeps `ReceivedNumber` from dividing by 0 when our resource weighs more, as 5 does against 4.
float MarketPopupModel::CurrentExchangeCourse() const {
  return static_cast<float>(std::max(NativeResourceWeight() / OurResourceWeight(), 1));
}

// A stock of 7.8 offers 7, and a negative one offers 0.
float MarketPopupModel::AvailableNumber() const {
  return std::max(std::floor(ResourceControl::GetResourceNumber(ourResourceName)), 0.f);
}

void MarketPopupControl::Show() {
  PopupControl::Show();
  SetMarket();
  ResetAmount();
}

void MarketPopupControl::SelectOurResource(ResourceName resource) {
  model().ourResourceName = resource;
  ourResourceCounter->SetResourceName(resource);
  ResetAmount();
}

// The amount given stays as it is, because only the course depends on the good that is wanted.
void MarketPopupControl::SelectNativeResource(ResourceName resource) {
  model().nativeResourceName = resource;
  nativeResourceCounter->SetResourceName(resource);
  SetResourcesNumber();
}

void MarketPopupControl::SetResourcesNumber(float sliderValue) {
  model().ResourceNumber = RoundHalfEven(sliderValue);
  SetResourcesNumber();
}

void MarketPopupControl::SetResourcesNumber() {
  ourResourceCounter->SetResourceNumber(model().ResourceNumber);
  nativeResourceCounter->SetResourceNumber(model().ReceivedNumber());
}

void MarketPopupControl::Exchange() {
  MarketPopupModel& trade = model();
  // The amount is cut to the stock first, so that what is received is reckoned from what is really
  // paid.
  trade.ResourceNumber = std::min(trade.ResourceNumber, trade.AvailableNumber());
  const float received = trade.ReceivedNumber();  // Spending pulls the slider back.
  ResourceControl::SpendResources(trade.ourResourceName, trade.ResourceNumber);
  ResourceControl::AddResources(trade.nativeResourceName, received);
  SetMarket();
  ResetAmount();
}

void MarketPopupControl::SetMarket() {
  for (const auto& toggle : ourResourceToggles) toggle->SetResourceNumber();
  for (const auto& toggle : nativeResourceToggles) toggle->SetResourceNumber();
}

void MarketPopupControl::OnEnable() {
  PopupControl::OnEnable();
  SetMarket();
  BindSide(ourResourceToggles, &MarketPopupControl::SelectOurResource);
  BindSide(nativeResourceToggles, &MarketPopupControl::SelectNativeResource);
  WhileEnabled(view().exchangeSlider->onValueChanged.Subscribe(
      [this](float value) { SetResourcesNumber(value); }));
  WhileEnabled(view().exchangeButton->onClick.Subscribe([this] { Exchange(); }));
  WhileEnabled(ResourceControl::resourceNumberChanged->Subscribe(
      [this](ResourceName /*resource*/, float /*amount*/) { FitSliderToStock(); }));
}

void MarketPopupControl::BindSide(const std::vector<Ref<ResourceToggle>>& toggles, Select select) {
  const ResourceToggle& first = *toggles.at(0);
  // The default is switched on and selected by hand, as nothing is subscribed yet to hear the
  // toggle change.
  first.resourceToggle->SetOn(true);
  (this->*select)(first.resourceName);
  for (const auto& toggle : toggles) {
    WhileEnabled(toggle->resourceToggle->onValueChanged.Subscribe([=, this](bool on) {
      // A change of choice also switches the old toggle off, and that event must not select
      // anything.
      if (on) (this->*select)(toggle->resourceName);
    }));
  }
}

/// Raiders may take their share while the window is open.
void MarketPopupControl::FitSliderToStock() {
  if (!isVisible()) return;
  Slider& slider = *view().exchangeSlider;
  // Growth of the stock is left alone here; the range widens again in `ResetAmount`.
  if (model().AvailableNumber() >= slider.maxValue()) return;
  slider.SetMaxValue(model().AvailableNumber());
  SetMarket();
}

void MarketPopupControl::ResetAmount() {
  Slider& slider = *view().exchangeSlider;
  slider.SetMaxValue(model().AvailableNumber());
  slider.SetValue(0);
  // Called directly, so that the model and counters return to 0 even if the slider raises no
  // change.
  SetResourcesNumber(0);
}

}  // namespace yarl
