/*
 * Makes each hut's model on first request, keeps it in one map, and hands out references to it.
 * All lookups end in GetDecorativeHutModel; the typed getters add a checked cast through As, and
 * the short queries at the end read a single value from the model found. The balance records must
 * be in place before the first request, because a model's constructor looks its record up.
 */
#include "settlement/economy/huts/hut_models_dictionary.h"

#include "engine/core/log.h"

namespace yarl::HutModelsDictionary {
namespace {

PerRun<std::map<HutName, std::unique_ptr<DecorativeHutModel>>> models;

std::unique_ptr<DecorativeHutModel> Load(HutName hut) {
  switch (hut) {
    case HutName::yarlHut: return std::make_unique<YarlHutModel>(hut, true);
    case HutName::tower: return std::make_unique<TowerHutModel>(hut, true);
    case HutName::stockade: return std::make_unique<StockadeHutModel>(hut, true);
    // Every hut without a case of its own is taken to be a producing one.
    default: return std::make_unique<ProducingHutModel>(hut, true);
  }
}

template <class Model>
Model& As(HutName hut) {
  DecorativeHutModel& model = GetDecorativeHutModel(hut);
  // The cast accepts derived kinds too, so the chief's hut passes as a ProducingHutModel.
  if (auto* ofThatKind = dynamic_cast<Model*>(&model)) return *ofThatKind;
  throw std::invalid_argument(model.hutNameString + " is another kind of hut");
}

}  // namespace

DecorativeHutModel& GetDecorativeHutModel(HutName hut) {
  // The lookup inserts an empty slot. If Load throws, the slot stays empty and the next request
  // tries again. References to map entries survive later insertions.
  auto& model = (*models)[hut];
  if (!model) model = Load(hut);
  return *model;
}

ProducingHutModel& GetProducingHutModel(HutName hut) { return As<ProducingHutModel>(hut); }
SecurityHutModel& GetSecurityHutModel(HutName hut) { return As<SecurityHutModel>(hut); }
YarlHutModel& GetYarlHutModel() { return As<YarlHutModel>(HutName::yarlHut); }
TowerHutModel& GetTowerHutModel() { return As<TowerHutModel>(HutName::tower); }
StockadeHutModel& GetStockadeHutModel() { return As<StockadeHutModel>(HutName::stockade); }

void InitProducingModels() {
  using enum HutName;
  for (const HutName hut :
       {fishHut, meatHut, leatherHut, woodHut, stoneHut, ironHut, yarlHut, tower, stockade}) {
    // Checked first because the constructor throws for a hut without a record; here such a hut is
    // logged and the others are still made.
    if (DecorativeHutModel::allHuts->contains(hut)) {
      GetDecorativeHutModel(hut);
    } else {
      Log::Info("Error initialization in HutModelsDictionary.InitProducingModels");
    }
  }
}

bool GetBuildStatus(HutName hut) { return GetDecorativeHutModel(hut).isBuilt; }
int GetSecurityLevel(HutName hut) { return GetSecurityHutModel(hut).level; }
int GetRateLevel(HutName hut) { return GetProducingHutModel(hut).RateLevel(); }
int GetCapacityLevel(HutName hut) { return GetProducingHutModel(hut).capacityLevel(); }
float GetCapacity(HutName hut) { return GetProducingHutModel(hut).CurrentCapacity(); }
bool GetFullStatus(HutName hut) { return GetProducingHutModel(hut).IsFull(); }

bool CheckLevel(HutName hut, int level, bool allCharacteristics) {
  return GetDecorativeHutModel(hut).CheckLevel(level, allCharacteristics);
}

}  // namespace yarl::HutModelsDictionary
