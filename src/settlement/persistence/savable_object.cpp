/*
 * Gives a model its saved or its starting state, depending on whether the tutorial is completed,
 * and registers it for the save passes. `SaveManager` later calls the same virtual methods through
 * this base. The two read helpers bring stored numbers into a usable range.
 */
#include "settlement/persistence/savable_object.h"

#include "engine/core/numbers.h"
#include "engine/storage/stores.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/persistence/save_manager.h"

namespace yarl {

bool SavableObject::IsTutorCompleted() {
  return FileStore::GetBool(TUTOR_STATUS) || Preferences::GetInt(TUTOR_STATUS) == 1;
}

void SavableObject::SetTutorCompleted(bool completed) {
  Preferences::SetInt(TUTOR_STATUS, completed ? 1 : 0);
  Preferences::Save();
}

bool SavableObject::IsHasSave() {
  // Every pass writes the raid counters, so they vouch for a save that has outlived the
  // preferences.
  return FileStore::HasBool(TUTOR_STATUS) || Preferences::HasKey(TUTOR_STATUS) ||
         AttackManager::HasSavedData();
}

void SavableObject::LoadData() {
  if (IsTutorCompleted()) {
    LoadSavedData();
  } else {
    TutorData();
  }
}

void SavableObject::DeleteData() {
  TutorData();
  SaveData();
}

void SavableObject::LoadAndRegister() {
  // This runs at the end of the model's constructor, so the fields that the virtual methods fill
  // must be initialised by then.
  LoadData();
  SaveManager::Instance().AddObjectForSaving(*this);
}

int SavableObject::ReadCount(std::string_view key, int fallback) {
  constexpr int kLimit = 1'000'000'000;
  // For example, -5 becomes 0 and 2,000,000,000 becomes 1,000,000,000, which leaves an `int` room
  // to grow.
  return std::clamp(FileStore::GetInt(key, fallback), 0, kLimit);
}

float SavableObject::ReadAmount(std::string_view key, float fallback) {
  constexpr float kLimit = std::numeric_limits<float>::max();
  const float amount = FileStore::GetFloat(key, fallback);
  // NaN has to be caught first, since it compares false with both bounds and `clamp` needs ordered
  // values.
  return std::isnan(amount) ? fallback : std::clamp(amount, 0.f, kLimit);
}

}  // namespace yarl
