#include "settlement/neighbours/missions/reds_mission_parser.h"

#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "settlement/balance/data_node.h"
#include "settlement/neighbours/missions/mission_model.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl::RedsMissionParser {
namespace {

constexpr auto kFile = "reds_missions.json";

PerRun<std::optional<Json>> allMissions;

// A goal that names a resource twice would keep only one of its amounts.
constexpr std::string_view kGoal[] = {"*", "*", "resources"};
constexpr MemberWay kGoals[] = {kGoal};

/// Read and parsed once, with its repeated names looked for in the same pass.
const Json& AllMissions() {
  if (!*allMissions) {
    const auto text = Resources::Text(kDocument.path, kDocument.limits);
    if (!text) throw DataError(kFile, {}, "the file is missing or cannot be read");
    *allMissions = ParseDocument(kFile, *text, kDocument.limits, kGoals);
  }
  return **allMissions;
}

/// Whether a member's name is one that a mission is asked for by: a number from 1, in decimal.
bool IsMissionNumber(std::string_view name) {
  const auto number = ParseNumber<int>(name);
  return number && *number >= 1 && std::to_string(*number) == name;
}

}  // namespace

void CheckAllMissions() {
  std::ignore = AllMissions();
  // What is missing gives no mission when it is asked for, and says so in the log then.
  for (const SettlementName neighbour : redsSettlements) {
    const std::string name = ObjectKeys::GetSettlString(neighbour);
    const Json& missions = Member(AllMissions(), name);
    if (!missions.is_object()) continue;
    for (const auto& [number, entry] : missions.items()) {
      // Neither a missing entry nor one without a kind gives a mission. Anything else is read.
      const bool givesNone =
          entry.is_null() || (entry.is_object() && Member(entry, "type").is_null());
      if (IsMissionNumber(number) && !givesNone) {
        MissionModel::CheckEntry(DataNode(entry, kFile, fmt::format("{}.{}", name, number)));
      }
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
  if (!mission.is_object()) throw std::runtime_error("it is no object");
  mission["settlement"] = settlementName;
  mission["number"] = missionNumber;
  return mission;
}

}  // namespace yarl::RedsMissionParser
