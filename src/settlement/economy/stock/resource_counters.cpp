/*
 * Turns amounts of stock into counter icons, text and colours. A `ResourceCounterNew` reads its
 * amount from `ResourceControl` when it is created, while a `ResourceCounterControl` is handed its
 * amounts, remembers the last one and draws it through the inherited `ChangeNumberText`.
 */
#include "settlement/economy/stock/resource_counters.h"

#include "engine/core/numbers.h"
#include "settlement/balance/numbers_converter.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/stock/resource_control.h"

namespace yarl {

using NumbersConverter::ConvertNumberToString;

Sprite ResourceView::GetResourceSprite(ResourceName resName) {
  return Pictures::Find("resourceIcons/" + ObjectKeys::GetResString(resName));
}

void ResourceCounterNew::OnCreate() {
  SetResourceIcon();
  SetResourceNumber();
}

void ResourceCounterNew::SetResourceName(ResourceName newResourceName) {
  resourceName = newResourceName;
  SetResourceIcon();
}

void ResourceCounterNew::SetResourceIcon() {
  resourceIcon->sprite = ResourceView::GetResourceSprite(resourceName);
}

void ResourceCounterNew::SetResourceNumber() {
  SetResourceNumber(ResourceControl::GetResourceNumber(resourceName));
}

void ResourceCounterNew::SetResourceNumber(float value) {
  std::string text = ConvertNumberToString(value, true);
  // The bracketed total is read here and not passed in, so a change in the total alone shows only
  // when this runs again.
  if (resourceName == ResourceName::population) {
    text += " (" + ConvertNumberToString(ResourceControl::PopulationOfSettlement(), true) + ")";
  }
  resourceNumber->text = std::move(text);
}

void ResourceCounterView::ChangeNumberText(float newValue, bool isEnough) {
  try {
    numberText->text = ConvertNumberToString(newValue, true);
    numberText->colour = isEnough ? defaultColor : alertColor;
    object().SetActive(showIfZero || !Approximately(newValue, 0));
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
}

void ResourceCounterControl::SetResourceNumber(float number, float numberOfAvailable) {
  // Stored before the text is drawn, so `resValue` holds the new amount even when
  // `ChangeNumberText` logs a failure.
  resValue = number;
  // Having exactly the amount is enough: 50 of 50 keeps the default colour, 51 of 50 takes the
  // alert colour.
  ChangeNumberText(number, number <= numberOfAvailable);
}

void ResourceCounterControl::SetResourceNumber(float number) { SetResourceNumber(number, number); }

}  // namespace yarl
