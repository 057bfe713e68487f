/*
 * Fills the plug-in's window data, mark keys and launch schedules from parsed JSON. Two parsers
 * change objects that the caller already has, and the functions of OvtCycleParser return new lists
 * whose entries point to the caller's windows. Windows are matched by id through Interstitial, and
 * values pass through ConfigValue, so a wrong type gives a default instead of an exception.
 */
#include "plugins/offers/ovt_parsers.h"

#include <unordered_map>

#include "engine/core/json.h"
#include "plugins/offers/marks.h"
#include "plugins/remoteconfig/config_values.h"

namespace yarl::Kitwork::InterstitialManager {

using ConfigValue::AsArray;

void OvtInterstitialParser::InitInterstitials(const InterstitialDataList& interstitialDatas,
                                              const Json& offersJsonNode) {
  for (InterstitialData* data : interstitialDatas) InitInterstitial(*data, offersJsonNode);
}

// The value is looked up under the window's id: {"shop": {"interval": "30"}} sets 30 on the window
// "shop". A text that holds no number sets 0, while a missing value keeps the old interval.
void OvtInterstitialParser::InitInterstitial(InterstitialData& interstitialData,
                                             const Json& currentJson) {
  const Json& interval = Member(currentJson, interstitialData.id, "interval");
  if (!interval.is_null()) interstitialData.interval = ConfigValue::AsInt(interval);
}

void OvtMarkParser::InitMark(MarkData& mark, const Json& currentJson) {
  if (!currentJson.is_object()) return;
  // Each key found by name would look through all the members.
  std::unordered_map<std::string_view, const Json*> given;
  // The map holds views and pointers into currentJson, so it must not outlive this call.
  for (const auto& member : currentJson.items()) given.emplace(member.key(), &member.value());
  // Only keys already in the mark are updated; other names in the configuration are ignored.
  for (auto& [key, isShowing] : mark.InterstitialKeys) {
    if (const auto found = given.find(key); found != given.end()) {
      isShowing = ConfigValue::AsBool(*found->second);
    }
  }
}

namespace OvtCycleParser {

std::vector<InterstitialCyclesData> InitCycles(const InterstitialDataList& interstitialData,
                                               const Json& currentJson) {
  std::vector<InterstitialCyclesData> versions;
  for (const Json& ids : AsArray(currentJson)) {
    InterstitialDataList cycle;
    for (const Json& id : AsArray(ids)) {
      // Unknown ids are dropped, but their cycle stays, even if empty, so that a version number
      // equals its position. With only "a" known, [["a","x"],["x"]] gives version 0 with one
      // window and version 1 with none.
      if (auto* data = Interstitial(ConfigValue::AsId(id), interstitialData)) cycle.push_back(data);
    }
    versions.push_back({static_cast<int>(versions.size()), cycle});
  }
  return versions;
}

std::vector<StartInterstitialData> InitStartInterstitial(
    const InterstitialDataList& interstitialData, const Json& currentJson) {
  std::vector<StartInterstitialData> versions;
  for (const Json& id : AsArray(currentJson)) {
    // An unknown id still takes its version number, with a null pointer that users of the list
    // must expect.
    versions.push_back(
        {static_cast<int>(versions.size()), Interstitial(ConfigValue::AsId(id), interstitialData)});
  }
  return versions;
}

SessionVersions InitCurrentVersionOnSession(const Json& currentJson) {
  // Sessions without the named member are skipped, so the two lists can differ in length:
  // [{"Cycles":1},{"Cycles":0,"StartInterstitial":2}] gives {1,0} and {2}.
  const auto numbers = [&](std::string_view name) {
    std::vector<int> found;
    for (const Json& session : AsArray(currentJson)) {
      const Json& number = Member(session, name);
      if (!number.is_null()) found.push_back(ConfigValue::AsInt(number));
    }
    return found;
  };
  return {numbers("Cycles"), numbers("StartInterstitial")};
}

InterstitialData* Interstitial(std::string_view interstitialName,
                               const InterstitialDataList& interstitialData) {
  // The search reads the id through each pointer, so the list must hold no null.
  const auto found = std::ranges::find(interstitialData, interstitialName, &InterstitialData::id);
  return found == interstitialData.end() ? nullptr : *found;
}

}  // namespace OvtCycleParser
}  // namespace yarl::Kitwork::InterstitialManager
