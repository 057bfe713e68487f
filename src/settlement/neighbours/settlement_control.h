#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {

class RedsSettlementView;
class SettlementView;
struct Picture;

/// A settlement on the region map, on the same object as its `SettlementView`. This base serves the
/// player's own.
class SettlementControl : public Component {
 public:
  SettlementName settlementName = SettlementName::Our;

  SettlementModel& Model() const;
  SettlementView& View() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { setViewCor_.Stop(); }

 private:
  Routine UnfoldNamePlate();

  RoutineHandle setViewCor_;
};

/// A neighbour on the region map, on the same object as its `RedsSettlementView`. A tap opens the
/// diplomacy window, which takes and hands in missions through it.
class RedsSettlementControl : public SettlementControl {
 public:
  static inline PerRun<Event<>> missionCompleted;
  static inline PerRun<Event<>> IsVisitedChanged;

  RedsSettlementModel& RedsModel() const;
  RedsSettlementView& RedsView() const;

  int SettlementNumber() const { return RedsModel().settlementNumber; }
  const std::string& SettlementNameString() const { return RedsModel().settlementNameString; }
  const std::string& LeaderNameString() const { return RedsModel().leaderNameString; }
  std::shared_ptr<const Picture> LeaderSprite() const;
  MissionModel* CurrentMission() const { return RedsModel().CurrentMission(); }
  int Trust() const { return RedsModel().trust; }
  bool IsTrustReachedMax() const { return RedsModel().IsTrustReachedMax(); }

  bool IsOurs() const { return RedsModel().IsOurs(); }
  void SetIsOurs(bool ours);
  bool IsVisited() const { return RedsModel().isVisited; }
  void SetIsVisited(bool visited);

  /// Brings the attention badge up to date.
  void SetMissionsCounter();
  /// Pays for the current mission and drops it.
  void SetMissionComplete();
  void SetNewMission();

 private:
  void OnEnable() override;
  void OpenDiplomacy();
};

}  // namespace yarl
