#pragma once

#include "settlement/economy/huts/producing_hut_model.h"
#include "settlement/economy/huts/security_hut_model.h"

/// The run's one model of each hut, made and loaded when it is first asked for. Asking for a hut as
/// a kind that it is not throws `std::invalid_argument`.
namespace yarl::HutModelsDictionary {

DecorativeHutModel& GetDecorativeHutModel(HutName hut);
/// The chief's hut counts as a producing one.
ProducingHutModel& GetProducingHutModel(HutName hut);
SecurityHutModel& GetSecurityHutModel(HutName hut);
YarlHutModel& GetYarlHutModel();
TowerHutModel& GetTowerHutModel();
StockadeHutModel& GetStockadeHutModel();
/// Makes every model now.
void InitProducingModels();

bool GetBuildStatus(HutName hut);
int GetSecurityLevel(HutName hut);
int GetRateLevel(HutName hut);
int GetCapacityLevel(HutName hut);
float GetCapacity(HutName hut);
bool GetFullStatus(HutName hut);
bool CheckLevel(HutName hut, int level, bool allCharacteristics);

}  // namespace yarl::HutModelsDictionary
