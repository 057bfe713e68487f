/*
 * Keeps the stock as one amount for each resource. Adding and spending both end in
 * ChangeResourcesNumber, which stores the amount and then announces it. Settlers are counted
 * twice: as a stock that can be spent, and as the settlement's total, from which the free room is
 * worked out. An enabled bar of counters listens to the announcements and updates the counter
 * concerned.
 */
#include "settlement/economy/stock/resource_control.h"

#include <algorithm>

#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_counters.h"
#include "settlement/economy/stock/resource_model.h"

namespace yarl {
namespace {

PerRun<ResourceModel> model;

}  // namespace

ResourceModel& ResourceControl::Model() { return *model; }

float ResourceControl::GetResourceNumber(ResourceName resource) {
  return Model().resourceDataDic.at(resource);
}

void ResourceControl::ChangeResourcesNumber(ResourceName resource, float amount) {
  // Stored before the event is raised, so that a listener that reads the stock finds the new
  // amount. The amount is taken as it is, with no check of its range.
  Model().resourceDataDic.at(resource) = amount;
  resourceNumberChanged->Raise(resource, amount);
}

void ResourceControl::AddResources(ResourceName resource, float value) {
  // Put as a negation so that NaN, which fails every comparison, is turned away along with zero
  // and negative values.
  if (!(value > 0)) return;
  // A float sum that overflows becomes infinity, and the minimum brings it back to kMostAmount.
  const auto sum = [value](float amount) { return std::min(amount + value, kMostAmount); };
  if (resource == ResourceName::population) {
    // The total must change before RecountPlace, which reads it. Listeners therefore hear of the
    // new place first and of the new population after it.
    Model().populationOfSettlement = sum(PopulationOfSettlement());
    RecountPlace();
  }
  ChangeResourcesNumber(resource, sum(GetResourceNumber(resource)));
}

void ResourceControl::SpendResources(ResourceName resource, float value) {
  // Spending population lowers only its stock. The settlement's total stays, and so does the room
  // left.
  if (value > 0) ChangeResourcesNumber(resource, GetResourceNumber(resource) - value);
}

bool ResourceControl::TrySpendResources(ResourceName resource, float value) {
  return TrySpendResources({{resource, value}});
}

bool ResourceControl::TrySpendResources(const ResourceAmounts& price) {
  // The whole price is checked before anything is spent, so a refusal leaves no amounts to give
  // back.
  if (!IsEnoughResources(price)) return false;
  for (const auto& [resource, amount] : price) SpendResources(resource, amount);
  return true;
}

bool ResourceControl::IsEnoughResources(ResourceName resource, float value) {
  return GetResourceNumber(resource) >= value;
}

bool ResourceControl::IsEnoughResources(const ResourceAmounts& price) {
  // A price with no entries counts as covered, so an offer without a price can be bought with any
  // stock.
  return std::all_of(price.begin(), price.end(), [](const ResourceAmount& entry) {
    return IsEnoughResources(entry.resource, entry.amount);
  });
}

float ResourceControl::PopulationOfSettlement() { return Model().populationOfSettlement; }

void ResourceControl::RecountPlace() {
  const float room = HutModelsDictionary::GetCapacity(HutName::yarlHut);
  // With room for 20, a population of 15 leaves 5 places, and one of 23 leaves 0 rather than -3.
  ChangeResourcesNumber(ResourceName::place, std::max(room - PopulationOfSettlement(), 0.f));
}

float ResourceControl::InfluenceFromReds() { return Model().influenceFromReds; }

void ResourceControl::SetInfluenceFromReds(float influence) {
  Model().influenceFromReds = influence;
  influenceFromRedsReceived->Raise(influence);
}

Sprite ResourceControl::GetResourceSprite(ResourceName resource) {
  return ResourceView::GetResourceSprite(resource);
}

void ResourceControl::OnEnable() {
  WhileEnabled(resourceNumberChanged->Subscribe(
      [this](ResourceName resource, float amount) { SetCounter(resource, amount); }));
  RefreshCounters();  // The stock may have changed while the bar was away.
}

void ResourceControl::RefreshCounters() {
  for (const auto& counter : resourceCounters) counter->SetResourceNumber();
}

void ResourceControl::SetCounter(ResourceName resource, float amount) {
  // No counter is kept for place. Without this line each recount would be logged as an error
  // below.
  if (resource == ResourceName::place) return;
  const auto found =
      std::ranges::find(resourceCounters, resource, &ResourceCounterNew::resourceName);
  if (found == resourceCounters.end()) return Log::Error(ObjectKeys::GetResString(resource));
  (*found)->SetResourceNumber(amount);
}

}  // namespace yarl
