#pragma once

#include "playtest/saved_game.h"
#include "tour/tour.h"

namespace yarl::Tour {

/// Leads the way from stop to stop, and keeps what the game complains of.
class Guide {
 public:
  Guide(const Handset& handset, std::filesystem::path folder, Look look);

  Driver game;
  std::vector<std::string> complaints;

  /// Ends the running game. The next one gets a profile of its own.
  void TakeNewProfile();
  void FillLeaderboard() const;
  void Begin(const SavedGame& saved);
  void End();

  /// Waits that long for things to come to rest.
  void Stop(const std::string& name, float seconds = 0.5f);
  /// Opens a window, stops there and closes it.
  void Visit(const std::string& name, const std::string& opener, const std::string& window);
  void Close(const std::string& window);
  /// Throws unless it can be tapped within that many seconds.
  void AwaitButton(const std::string& path, float seconds);

 private:
  void NoteComplaints(std::string_view stop);

  std::filesystem::path folder_;
  Look look_;
  int profiles_ = 0;
};

// The legs of the tour.
void ShowTutorial(Guide& guide);
void ShowPlots(Guide& guide);
void ShowGrowth(Guide& guide);
void ShowRaids(Guide& guide);
void ShowNeighbours(Guide& guide);
void ShowSideWindows(Guide& guide);

}  // namespace yarl::Tour
