#pragma once

#include <vector>

#include "screens/windows/popup.h"
#include "settlement/balance/enumerations.h"

namespace yarl {

class ResourceCounterNew;
class ResourceToggle;
class Slider;

/// A trade of one of the settlement's resources for one of the neighbours' goods.
class MarketPopupModel : public PopupModel {
 public:
  static constexpr int DEFAULT_NATIVE_RESOURCE_WEIGHT = 10;

  /// How much is given: a whole number.
  float ResourceNumber = 0;
  ResourceName ourResourceName = ResourceName::wood;
  ResourceName nativeResourceName = ResourceName::trinkets;

  SettlementName nativeResourceSettlement() const;
  /// Falls as the producing neighbour's trust grows.
  int NativeResourceWeight() const;
  int OurResourceWeight() const;
  /// What one of the good costs: a whole number, at least 1.
  float CurrentExchangeCourse() const;
  float ReceivedNumber() const { return ResourceNumber / CurrentExchangeCourse(); }
  /// The whole part of the chosen resource's stock.
  float AvailableNumber() const;
};

class MarketPopupView : public PopupView {
 public:
  Ref<Button> exchangeButton;
  Ref<Slider> exchangeSlider;
};

class MarketPopupControl : public PopupControl<MarketPopupControl> {
 public:
  /// The first of each side is the default. The builder puts each side in a `ToggleGroup`.
  std::vector<Ref<ResourceToggle>> ourResourceToggles;
  std::vector<Ref<ResourceToggle>> nativeResourceToggles;
  /// What is given and what is received.
  Ref<ResourceCounterNew> ourResourceCounter;
  Ref<ResourceCounterNew> nativeResourceCounter;

  /// Starts from an amount of 0, with the stocks as they are now.
  void Show() override;

  void SelectOurResource(ResourceName resource);
  void SelectNativeResource(ResourceName resource);
  void SetResourcesNumber(float sliderValue);
  /// Refreshes the two counters of the trade.
  void SetResourcesNumber();
  /// Never spends more than the stock.
  void Exchange();
  /// Refreshes the stocks on the toggles.
  void SetMarket();

 private:
  using Select = void (MarketPopupControl::*)(ResourceName);

  void OnEnable() override;
  void BindSide(const std::vector<Ref<ResourceToggle>>& toggles, Select select);
  void FitSliderToStock();
  void ResetAmount();
  MarketPopupModel& model() const { return object().Get<MarketPopupModel>(); }
  MarketPopupView& view() const { return object().Get<MarketPopupView>(); }
};

}  // namespace yarl
