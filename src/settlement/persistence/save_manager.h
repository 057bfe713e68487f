#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace yarl {

class SavableObject;

/// Saves every registered model: now and then, on request, and when the game is paused or ends. A
/// pass is one atomic write that includes the time of the visit, so that after a kill the state and
/// the time away still fit each other.
///
/// It needs an object of its own, which it keeps for the whole run; a second one destroys itself.
class SaveManager : public Component {
 public:
  /// Game seconds between periodic saves.
  float savingTimeOut = 120;

  /// Raised by every save of the game that does not reach the disk. The next one tries again.
  static inline PerRun<Event<>> saveFailed;

  /// Throws when no scene has brought one.
  static SaveManager& Instance();

  void AddObjectForSaving(SavableObject& model);

  /// Brings every model back from the store. Nothing is saved before the first reload, nor after
  /// one that began a repeated tutorial: the models then hold something other than the saved game.
  void Reload();
  /// Says that the time away has been made up for. From now to the next reload, saves record the
  /// time as well.
  void BeginVisit() { visiting_ = true; }

  /// Runs a save pass, unless the last one is still waiting out its frame.
  void SaveProgress();
  /// A pass that waits for nothing, for when there may be no other chance. Answers false when the
  /// game was due a save that did not reach the disk.
  bool SaveNow();
  /// The part of a pass that stays on the device. Answers as `SaveNow` does.
  bool WriteGame();
  void DeleteProgress();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  bool MaySave() const;
  Routine SavePass();
  void ForEachModel(void (SavableObject::*operation)());

  std::vector<Ref<SavableObject>> objectsForSaving_;
  RoutineHandle pass_;
  Ticks passedTime_ = 0;
  bool holdsRealGame_ = false;
  bool visiting_ = false;
};

}  // namespace yarl
