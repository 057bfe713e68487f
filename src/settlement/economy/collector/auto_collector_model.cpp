/*
 * Counts a collector's remaining seconds down in a routine and stores them under a key of the
 * hut's own.
 */
#include "settlement/economy/collector/auto_collector_model.h"

#include "engine/storage/stores.h"
#include "settlement/balance/object_keys.h"

namespace yarl {

AutoCollectorModel::AutoCollectorModel(HutName hutName)
    : key_(ObjectKeys::GetHutString(hutName) + AUTO_COLLECTOR_TIME) {
  LoadAndRegister();
}

Routine AutoCollectorModel::Timer(std::function<void()> onTick, std::function<void()> onEnd) {
  while (timeValue > 0) {
    // Lowered before the callback, which thus sees what is left: from 300 the first tick shows 299
    // and the last 0.
    timeValue -= tickValue;
    onTick();
    co_await Seconds(tickValue);
  }
  onEnd();
}

void AutoCollectorModel::SaveData() { FileStore::SetInt(key_, timeValue); }

void AutoCollectorModel::LoadSavedData() {
  timeValue = FileStore::GetInt(key_, DEFAULT_TIME_VALUE);
}

}  // namespace yarl
