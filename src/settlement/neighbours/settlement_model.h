#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/json_fwd.h"
#include "engine/core/per_run.h"
#include "settlement/balance/object_keys.h"
#include "settlement/neighbours/missions/mission_model.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {

/// The five neighbours, in campaign order.
inline constexpr std::array redsSettlements{SettlementName::Oskirra, SettlementName::Tanuvek,
                                            SettlementName::Ilvoro, SettlementName::Norrup,
                                            SettlementName::Saqterin};

/// A settlement of the region. This base is the player's own, which has nothing to save.
class SettlementModel : public SavableObject {
 public:
  virtual bool IsOurs() const { return true; }
  virtual void SetIsOurs(bool /*ours*/) {}

  void SaveData() override {}
  void LoadSavedData() override {}
  void TutorData() override {}
};

/// A neighbour: how far it trusts the player, and what it has asked for.
class RedsSettlementModel final : public SettlementModel {
 public:
  using MissionChangedCallback = Event<const MissionModel*>;

  static constexpr int MIN_TRUST = 0;
  static constexpr int MAX_TRUST = 100;
  static constexpr bool DEFAULT_ISOURS = false;
  static constexpr int DEFAULT_TRUST = MIN_TRUST;
  static constexpr int DEFAULT_COMPLETEDMISSIONS = 0;
  static constexpr std::string_view DEFAULT_MISSION = "{}";
  static constexpr std::string_view TYPE = "type";

  static inline PerRun<Event<bool>> IsOursChanged;
  /// Null when the mission was handed in.
  static inline PerRun<MissionChangedCallback> MissionChanged;

  const SettlementName settlementName;
  const std::string settlementNameString;
  /// Its place in the campaign, from 1.
  const int settlementNumber;
  const std::string leaderNameString;
  int trust = DEFAULT_TRUST;
  int completedMissions = DEFAULT_COMPLETEDMISSIONS;
  /// Not saved.
  bool isVisited = false;

  /// Loads itself and registers for saving.
  explicit RedsSettlementModel(SettlementName name);

  bool IsOurs() const override { return isOurs_; }
  void SetIsOurs(bool ours) override;
  /// Null when there is none.
  MissionModel* CurrentMission() const { return currentMission_.get(); }
  void SetCurrentMission(std::unique_ptr<MissionModel> mission);

  bool IsTrustReachedMax() const { return trust >= MAX_TRUST; }
  bool IsVisitedWithNoMissions() const { return isVisited && !currentMission_; }
  /// There is a mission to hand in, or the campaign has come far enough to take one.
  bool HasNotifications() const;
  /// Draws the open values anew at each call. Null when the missions file has none to give.
  std::unique_ptr<MissionModel> NextMission() const;

  /// Null for an object without a type. Throws for a faulty mission.
  static std::unique_ptr<MissionModel> ParseMission(const Json& missionJson);
  static std::unique_ptr<MissionModel> ParseMission(const std::string& missionStr);

  void SaveData() override;
  /// A mission that cannot be read is logged and dropped, and can be taken again.
  void LoadSavedData() override;
  void TutorData() override;

 private:
  bool isOurs_ = DEFAULT_ISOURS;
  std::unique_ptr<MissionModel> currentMission_;
};

/// The one model of each settlement, made on first request.
namespace SettlementModelsDictionary {

RedsSettlementModel& GetRedsSettlementModel(SettlementName settlementName);
SettlementModel& GetOurSettlementModel();
/// The own model for `Our`, else the neighbour's.
SettlementModel& GetSettlementModel(SettlementName settlementName);

int GetRedsSettlementTrust(SettlementName settlementName);
int GetRedsSettlementCompletedMissions(SettlementName settlementName);
bool GetRedsSettlementIsVisited(SettlementName settlementName);
bool GetIsOurs(SettlementName settlementName);
/// Counts the neighbours whose models exist, which is all five once the region map has opened.
bool IsAllOurs();

}  // namespace SettlementModelsDictionary
}  // namespace yarl
