#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "settlement/balance/enumerations.h"

namespace yarl {

/// How a campaign went. Times are seconds since the launch, with the time spent in windows.
struct PaceReport {
  struct Milestone {
    float time;
    std::string name;
  };
  /// Health of one side of a fight.
  struct Side {
    float left = 0;
    float full = 0;
  };
  struct Raid {
    float began = 0;
    float seconds = 0;
    bool won = false;
    /// When it began: the hall's output and capacity levels, then the tower's and the stockade's.
    std::array<int, 4> levels{};
    Side stockade;
    Side raiders;
  };
  /// From one purchase or mission handed in to the next. It includes time spent saving up by
  /// choice, so the time with nothing to buy or hand in is never longer.
  struct Wait {
    float from = 0;
    float seconds = 0;
  };

  std::vector<Milestone> milestones;
  std::optional<float> tutorialOver;
  std::optional<float> allHutsBuilt;
  std::optional<float> finished;
  /// Of those that begin in the first hour.
  Wait longestEarlyWait;
  Wait longestWait;
  std::vector<Raid> raids;
  float influenceEarned = 0;
  float influenceLeft = 0;
  /// How long the store that fills first, and the one that fills last, hold at the end.
  float shortestStore = 0;
  float longestStore = 0;

  int RaidsWon() const;
  float LongestFight() const;
  std::string ToText() const;
};

/// Watches the running game and writes its report. Fights are timed without the pauses in them.
class Chronicle {
 public:
  Chronicle();

  static float Now();
  bool LastRaidLost() const { return lastRaidLost_; }
  void NoteTutorialOver();
  void NoteFinish();
  /// With the stores as they are now.
  PaceReport Close();

 private:
  void Note(std::string milestone);
  void NoteDeed();
  void NoteHuts();
  void NoteMissions();
  void NoteFight(bool begins);
  void NoteStock(ResourceName resource, float amount);

  PaceReport report_;
  std::set<HutName> built_;
  std::map<SettlementName, int> handedIn_;
  float lastDeed_ = 0;
  float fightBegan_ = 0;
  bool lastRaidLost_ = false;
  std::vector<Subscription> subscriptions_;
};

}  // namespace yarl
