/*
 * Saves and restores the stocks, the total population and the influence as separate floats, each
 * under its own key.
 */
#include "settlement/economy/stock/resource_model.h"

#include "engine/storage/stores.h"
#include "settlement/balance/object_keys.h"

namespace yarl {
namespace {

// These keys are part of the save: under a changed key, an older save would seem to lack the
// value.
constexpr auto kPopulationKey = "populationOfSettlement";
constexpr auto kInfluenceKey = "influenceFromReds";

}  // namespace

void ResourceModel::SaveData() {
  for (const auto& [stock, amount] : resourceDataDic) {
    FileStore::SetFloat(ObjectKeys::GetResString(stock), amount);
  }
  FileStore::SetFloat(kPopulationKey, populationOfSettlement);
  FileStore::SetFloat(kInfluenceKey, influenceFromReds);
}

void ResourceModel::LoadSavedData() {
  TutorData();  // What the save lacks keeps its starting value.
  // `TutorData` has put each of `kStocks` in the map, and this loop reads only the keys it finds
  // there.
  for (auto& [stock, amount] : resourceDataDic) {
    amount = ReadAmount(ObjectKeys::GetResString(stock), amount);
  }
  populationOfSettlement = ReadAmount(kPopulationKey, populationOfSettlement);
  influenceFromReds = ReadAmount(kInfluenceKey, influenceFromReds);
}

void ResourceModel::TutorData() {
  for (const ResourceName stock : kStocks) {
    resourceDataDic[stock] = defaultResourceNumberDic->At(stock);
  }
  // At the start all settlers are free, so the total equals the stock filled in above.
  populationOfSettlement = resourceDataDic[ResourceName::population];
  influenceFromReds = DEFAULT_INFLUENCEFROMREDS;
}

}  // namespace yarl
