#include "settlement/neighbours/missions/reds_mission_parser.h"

#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/resources.h"
#include "settlement/balance/data_node.h"
#include "settlement/neighbours/missions/mission_model.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl::RedsMissionParser {
namespace {

constexpr auto kResource = "reds_missions";
constexpr auto kFile = "reds_missions.json";

PerRun<std::optional<Json>> allMissions;

const Json& AllMissions() {
  if (!*allMissions) {
    const auto text = Resources::Text(kResource);
    if (!text) throw std::runtime_error("the file is missing");
    *allMissions = ParseJson(*text, DocumentLimits::kGameData);
  }
  return **allMissions;
}

}  // namespace

void CheckAllMissions() {
  try {
    std::ignore = AllMissions();
  } catch (const std::runtime_error& failure) {
    throw DataError(kFile, {}, failure.what());
  }
  // A goal that names a resource twice would keep only one of its amounts.
  RefuseRepeatedMembers(kFile, Resources::Text(kResource).value_or(""));
  constexpr int kMissions = RedsSettlementModel::MAX_TRUST / MissionModel::TRUST_BONUS;
  const DataNode file(AllMissions(), kFile);
  for (const SettlementName neighbour : redsSettlements) {
    const DataNode missions = file[ObjectKeys::GetSettlString(neighbour)];
    if (missions.IsMissing()) missions.Fail("the neighbour has no missions");
    for (int number = 1; number <= kMissions; ++number) {
      const DataNode entry = missions[std::to_string(number)];
      if (entry.IsMissing()) entry.Fail("the mission is missing");
      MissionModel::CheckEntry(entry);
    }
  }
}

Json GetMission(const std::string& settlementName, int missionNumber) {
  const Json& missions = Member(AllMissions(), settlementName);
  if (missions.is_null()) {
    Log::Info(fmt::format("there's no missions for this settlement \"{}\"", settlementName));
    return Json::object();
  }
  Json mission = Member(missions, std::to_string(missionNumber));
  if (mission.is_null()) {
    Log::Info(fmt::format("there's no mission for settlement \"{}\" with number = {}",
                          settlementName, missionNumber));
    return Json::object();
  }
  if (!mission.contains("type")) throw std::runtime_error("it is no object with a \"type\"");
  mission["settlement"] = settlementName;
  mission["number"] = missionNumber;
  return mission;
}

}  // namespace yarl::RedsMissionParser
