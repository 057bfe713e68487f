/*
 * Makes up a player's save and starts a driven game on it. The game is launched first, then the
 * save's keys are written together, the tutorial is marked as done, and only then is the game
 * awaited.
 */
#include "playtest/saved_game.h"

#include "engine/storage/stores.h"
#include "settlement/balance/object_keys.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {

SavedGame SavedGame::Settled(int level, float plenty) {
  SavedGame saved;
  for (const HutName hut : kHuts) saved.huts[ObjectKeys::GetHutString(hut)] = level;
  for (const ResourceName resource : kStocks) {
    // Relies on the order of the enum: population and whatever follows it get no amount.
    if (resource < ResourceName::population)
      saved.stock[ObjectKeys::GetResString(resource)] = plenty;
  }
  return saved;
}

void SavedGame::Launch(Driver& game) const {
  game.Launch();
  FileStore::WriteTogether([this] {
    for (const auto& [hut, level] : huts) {
      // A hut spreads over four keys, such as woodHutBuildStatus, woodHutLevel, woodHutRateLevel
      // and woodHutCapacityLevel.
      FileStore::SetBool(hut + "BuildStatus", true);
      for (const char* line : {"Level", "RateLevel", "CapacityLevel"}) {
        FileStore::SetInt(hut + line, level);
      }
    }
    for (const auto& [key, amount] : stock) FileStore::SetFloat(key, amount);
    for (const auto& [key, number] : numbers) FileStore::SetInt(key, number);
    for (const auto& [key, flag] : flags) FileStore::SetBool(key, flag);
  });
  SavableObject::SetTutorCompleted(true);
  game.WaitForGame();
  game.Wait(1);
}

}  // namespace yarl
