/*
 * Tours the dealings with the neighbours, from the first greeting to the unions. Missions are not
 * played out: the models are set to the progress that a picture needs, and then the windows are
 * opened by taps as a player would. Everything happens in one game, so each part must leave the
 * screen as the next expects it, with the region open or closed.
 */
#include <fmt/core.h>

#include "settlement/neighbours/settlement_model.h"
#include "tour/guide.h"

namespace yarl::Tour {
namespace {

// As many missions as take trust from zero to its maximum, one bonus each. The division drops any
// remainder.
constexpr int kMissions = RedsSettlementModel::MAX_TRUST / MissionModel::TRUST_BONUS;

RedsSettlementModel& Advance(SettlementName name, int missionsDone) {
  auto& neighbour = SettlementModelsDictionary::GetRedsSettlementModel(name);
  neighbour.completedMissions = missionsDone;
  // Trust follows from the number of missions done, so the two must be set together to agree.
  neighbour.trust = missionsDone * MissionModel::TRUST_BONUS;
  // With no mission under way, the neighbour's next one can be taken in its window.
  neighbour.SetCurrentMission(nullptr);
  return neighbour;
}

/// Sets a mission that is met already, and whose reward takes two lines.
void MeetMission(SettlementName name, int number) {
  const ResourceAmounts goal{{ResourceName::place, 1}};
  // Mission `number` is under way, so one fewer is done. For the last mission that leaves trust
  // one bonus short of kMissions bonuses.
  Advance(name, number - 1)
      .SetCurrentMission(std::make_unique<ResourceMissionModel>(name, number, goal));
}

void CallOn(Guide& guide, SettlementName name) {
  // The region must be open already, as the path looks for the settlement inside it.
  guide.game.Tap("region/" + ObjectKeys::GetSettlString(name));
}

/// Takes everyone's mission of that number, and reads the goals at home.
void ShowMissions(Guide& guide, int number) {
  const auto stop = [number](const char* group, SettlementName name) {
    return fmt::format("{}-{}{}", group, ObjectKeys::GetSettlString(name), number);
  };
  guide.game.Tap("hud/map");
  for (const SettlementName name : redsSettlements) {
    // Set before the window opens, so that it offers the mission of this number.
    Advance(name, number - 1);
    CallOn(guide, name);
    guide.game.Tap("DiplomacyPanel/take");
    guide.Stop(stop("speeches", name));
    guide.Close("DiplomacyPanel");
  }
  guide.Close("region");
  // A second pass, since the goals are read from markers outside the region, which has to be
  // closed first.
  for (const SettlementName name : redsSettlements) {
    guide.game.Tap(ObjectKeys::GetSettlString(name) + "Marker");
    guide.Stop(stop("goals", name), 0.1f);
  }
}

void ShowFirstVisits(Guide& guide) {
  guide.game.Tap("hud/map");
  guide.Stop("region-new", 1.5f);
  guide.Visit("region-greeting", "region/Oskirra", "DiplomacyPanel");
  guide.Close("region");
  // The mission is set with the region closed, so its marker can be pictured as met. The next call
  // on the neighbour then gets the thanks.
  MeetMission(SettlementName::Oskirra, 1);
  guide.Stop("goals-met");
  guide.game.Tap("hud/map");
  CallOn(guide, SettlementName::Oskirra);
  guide.Stop("region-thanks", 1.2f);
  guide.Close("DiplomacyPanel");
  guide.Visit("region-idle", "region/Oskirra", "DiplomacyPanel");
  guide.Close("region");
}

void ShowUnions(Guide& guide) {
  guide.game.Tap("hud/map");
  for (const SettlementName name : redsSettlements) {
    // Overwrites whatever the mission rounds left, so that each neighbour is ready for its union.
    MeetMission(name, kMissions);
    CallOn(guide, name);
    guide.Stop("finals-" + ObjectKeys::GetSettlString(name), 1.2f);
    guide.game.Tap("DiplomacyPanel/union");
  }
  guide.Stop("finals-finish", 1.5f);
  guide.Close("FinishPanel");
  guide.Stop("region-united", 1.5f);
  guide.Visit("region-ally", "region/Saqterin", "DiplomacyPanel");
}

}  // namespace

void ShowNeighbours(Guide& guide) {
  SavedGame saved = SavedGame::Settled(3, 60);
  saved.huts.erase("leatherHut");  // It would draw a raid.
  guide.Begin(saved);
  ShowFirstVisits(guide);
  // Each round sets the neighbours' progress itself, so it does not depend on what the first
  // visits left behind.
  for (int number = 1; number <= kMissions; ++number) ShowMissions(guide, number);
  ShowUnions(guide);
}

}  // namespace yarl::Tour
