/*
 * Holds the state of each settlement and saves it under keys that begin with the neighbour's name.
 * A dictionary creates a neighbour's model on first request, and the model then loads itself, so
 * even a plain query can read the store. Missions reach a model as JSON by two ways, the missions
 * file and the save, and both go through `ParseMission()`. Faulty data on either way is logged and
 * ends as no mission.
 */
#include "settlement/neighbours/settlement_model.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/storage/stores.h"
#include "settlement/neighbours/missions/reds_mission_parser.h"
#include "settlement/neighbours/player.h"

namespace yarl {
namespace {

// Appended to the neighbour's name to make the key. The name also keeps "CompletedMissions" apart
// from the chief's own key of that text, so a changed name or suffix loses the saved value.
constexpr const char* kIsOursSuffix = "IsOurs";
constexpr const char* kTrustSuffix = "Trust";
constexpr const char* kCompletedMissionsSuffix = "CompletedMissions";
constexpr const char* kMissionSuffix = "Mission";

// A map keeps its entries in place as others are added, so the references handed out stay valid.
PerRun<std::map<SettlementName, RedsSettlementModel>> rsmDictionary;
PerRun<SettlementModel> sm;

}  // namespace

RedsSettlementModel::RedsSettlementModel(SettlementName name)
    : settlementName(name),
      settlementNameString(ObjectKeys::GetSettlString(name)),
      settlementNumber(ObjectKeys::GetSettlNumber(name)),
      leaderNameString(ObjectKeys::GetLeaderString(name)) {
  // Loading has to wait until the name is set, as the keys are built from it.
  LoadAndRegister();
}

void RedsSettlementModel::SetIsOurs(bool ours) {
  isOurs_ = ours;
  IsOursChanged->Raise(ours);
}

void RedsSettlementModel::SetCurrentMission(std::unique_ptr<MissionModel> mission) {
  // The previous mission is destroyed here, before the event, so a pointer taken earlier from
  // `CurrentMission()` must not be used by a listener.
  currentMission_ = std::move(mission);
  MissionChanged->Raise(CurrentMission());
}

bool RedsSettlementModel::HasNotifications() const {
  // Full trust silences the badge, even with a completed mission in hand.
  if (IsTrustReachedMax()) return false;
  if (currentMission_) return currentMission_->IsCompleted();
  // The total over all neighbours opens them one by one: the first needs 0 missions done, the
  // third needs 2.
  return Player::Instance().completedMissions >= settlementNumber - 1;
}

std::unique_ptr<MissionModel> RedsSettlementModel::NextMission() const {
  // Missions are numbered from 1, so a neighbour with 4 done asks for number 5.
  const int number = completedMissions + 1;
  try {
    return ParseMission(RedsMissionParser::GetMission(settlementNameString, number));
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Mission {} of {} in the missions file is faulty: {}", number,
                           settlementNameString, failure.what()));
    // A faulty entry looks to the caller like the end of the list, and the game goes on.
    return nullptr;
  }
}

std::unique_ptr<MissionModel> RedsSettlementModel::ParseMission(const Json& missionJson) {
  // This is how both the empty object from the missions file and the saved "{}" come to mean no
  // mission.
  if (Member(missionJson, TYPE).is_null()) return nullptr;
  return MissionModel::FromJson(missionJson);
}

std::unique_ptr<MissionModel> RedsSettlementModel::ParseMission(const std::string& missionStr) {
  return ParseMission(MissionModel::ParseText(missionStr));
}

void RedsSettlementModel::SaveData() {
  FileStore::SetBool(settlementNameString + kIsOursSuffix, isOurs_);
  FileStore::SetInt(settlementNameString + kTrustSuffix, trust);
  FileStore::SetInt(settlementNameString + kCompletedMissionsSuffix, completedMissions);
  // The absence of a mission is written too, or a mission already handed in would come back at the
  // next load.
  FileStore::SetString(
      settlementNameString + kMissionSuffix,
      currentMission_ ? WriteJson(currentMission_->ToJson()) : std::string(DEFAULT_MISSION));
}

void RedsSettlementModel::LoadSavedData() {
  isOurs_ = FileStore::GetBool(settlementNameString + kIsOursSuffix, DEFAULT_ISOURS);
  trust = ReadCount(settlementNameString + kTrustSuffix, DEFAULT_TRUST);
  completedMissions =
      ReadCount(settlementNameString + kCompletedMissionsSuffix, DEFAULT_COMPLETEDMISSIONS);
  // Cleared before the attempt, because a parse that throws never reaches the assignment and would
  // leave the old mission standing.
  currentMission_.reset();
  try {
    currentMission_ = ParseMission(
        FileStore::GetString(settlementNameString + kMissionSuffix, std::string(DEFAULT_MISSION)));
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("The saved mission of {} cannot be read, and can be taken again: {}",
                           settlementNameString, failure.what()));
  }
}

void RedsSettlementModel::TutorData() {
  // The fields are set directly, so neither `IsOursChanged` nor `MissionChanged` is raised.
  isOurs_ = DEFAULT_ISOURS;
  trust = DEFAULT_TRUST;
  completedMissions = DEFAULT_COMPLETEDMISSIONS;
  currentMission_.reset();
}

namespace SettlementModelsDictionary {

RedsSettlementModel& GetRedsSettlementModel(SettlementName settlementName) {
  // The first argument is the key and the second goes to the constructor, which runs only when the
  // key is new. A repeated request therefore does not load the save over the live state.
  return rsmDictionary->try_emplace(settlementName, settlementName).first->second;
}

SettlementModel& GetOurSettlementModel() { return *sm; }

SettlementModel& GetSettlementModel(SettlementName settlementName) {
  // `Our` must be caught here, or a neighbour's model would be made for it and `IsAllOurs()` would
  // count that one too.
  if (settlementName == SettlementName::Our) return GetOurSettlementModel();
  return GetRedsSettlementModel(settlementName);
}

int GetRedsSettlementTrust(SettlementName settlementName) {
  return GetRedsSettlementModel(settlementName).trust;
}

int GetRedsSettlementCompletedMissions(SettlementName settlementName) {
  return GetRedsSettlementModel(settlementName).completedMissions;
}

bool GetRedsSettlementIsVisited(SettlementName settlementName) {
  return GetRedsSettlementModel(settlementName).isVisited;
}

bool GetIsOurs(SettlementName settlementName) {
  return GetSettlementModel(settlementName).IsOurs();
}

bool IsAllOurs() {
  // `all_of` is true for an empty range, so without this test having no models would pass for
  // owning them all.
  if (rsmDictionary->empty()) {
    Log::Info("            if (rsmDictionary.Count == 0) {");
    return false;
  }
  const bool allOurs =
      std::ranges::all_of(*rsmDictionary, [](const auto& entry) { return entry.second.IsOurs(); });
  Log::Info(allOurs ? " TRUE" : "     if (!kvp.Value.IsOurs) {");
  return allOurs;
}

}  // namespace SettlementModelsDictionary
}  // namespace yarl
