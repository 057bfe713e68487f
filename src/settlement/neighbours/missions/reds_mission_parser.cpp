#include "settlement/neighbours/missions/reds_mission_parser.h"

#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/resources.h"

namespace yarl::RedsMissionParser {
namespace {

PerRun<std::optional<Json>> allMissions;

const Json& AllMissions() {
  if (!*allMissions) {
    const auto text = Resources::Text("reds_missions");
    if (!text) throw std::runtime_error("the file is missing");
    *allMissions = ParseJson(*text);
  }
  return **allMissions;
}

}  // namespace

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
