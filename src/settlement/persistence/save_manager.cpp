#include "settlement/persistence/save_manager.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stores.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/persistence/savable_object.h"
#include "settlement/persistence/time_manager.h"
#include "settlement/standing/player_data_manager.h"

namespace yarl {
namespace {

PerRun<Ref<SaveManager>> instance;

/// Only the game scene has a leaderboard.
void UploadRecord() {
  if (const Ref leaderboard = *PlayerDataManager::instance) leaderboard->SendDataToServer();
}

}  // namespace

SaveManager& SaveManager::Instance() {
  if (SaveManager* found = Scenes::Remembered(*instance)) return *found;
  throw std::logic_error("no scene holds a SaveManager");
}

void SaveManager::OnCreate() {
  if (&Instance() == this) {
    object().KeepAcrossScenes();
  } else {
    object().Destroy();
  }
}

void SaveManager::OnFrame() {
  passedTime_ += Time::FrameLength(Timeline::game);
  if (ToSeconds(passedTime_) < savingTimeOut) return;
  passedTime_ = 0;
  SaveProgress();
}

void SaveManager::OnPause(bool paused) {
  if (paused) SaveNow();
}

void SaveManager::OnQuit() {
  // The player has asked to leave, and has been told of every failed save along the way.
  if (!SaveNow()) Log::Error("The game closed unsaved; the next start goes on from the last save");
}

void SaveManager::AddObjectForSaving(SavableObject& model) {
  std::erase(objectsForSaving_, nullptr);
  if (std::ranges::find(objectsForSaving_, Ref(model)) == objectsForSaving_.end()) {
    objectsForSaving_.emplace_back(model);
  }
}

void SaveManager::Reload() {
  holdsRealGame_ = visiting_ = false;
  ForEachModel(&SavableObject::LoadData);
  AttackManager::LoadData();
  // A first tutorial grows into the real game; a repeated one is thrown away.
  holdsRealGame_ = SavableObject::IsTutorCompleted() || !SavableObject::IsHasSave();
}

bool SaveManager::MaySave() const { return holdsRealGame_ && SavableObject::IsTutorCompleted(); }

void SaveManager::SaveProgress() {
  if (!pass_.IsRunning() && MaySave()) pass_ = Start(SavePass());
}

Routine SaveManager::SavePass() {
  SaveNow();
  co_await NextFrame();
}

bool SaveManager::SaveNow() {
  if (!MaySave()) return true;
  const bool written = WriteGame();
  UploadRecord();
  return written;
}

bool SaveManager::WriteGame() {
  if (!MaySave()) return true;
  bool written = false;
  try {
    written = FileStore::WriteTogether([this] {
      ForEachModel(&SavableObject::SaveData);
      AttackManager::SaveData();
      if (visiting_) TimeManager::SaveData();
    });
  } catch (...) {
    saveFailed->Raise();  // A model that cannot say what it holds loses the save as surely.
    throw;
  }
  if (!written) saveFailed->Raise();
  return written;
}

void SaveManager::DeleteProgress() {
  FileStore::WriteTogether([this] {
    ForEachModel(&SavableObject::DeleteData);
    AttackManager::DeleteData();
  });
  UploadRecord();
}

void SaveManager::ForEachModel(void (SavableObject::*operation)()) {
  // A copy, since one model may bring another into being.
  for (const auto models = objectsForSaving_; const auto& model : models) {
    if (model) ((*model).*operation)();
  }
}

}  // namespace yarl
