#pragma once

#include "engine/core/time.h"

namespace yarl {

/// The round that one kind of full-screen ad goes through, in real time: it loads, waits to be
/// asked for, shows, and loads again.
class AdSlot {
 public:
  enum class News { none, ready, opened, closed };

  AdSlot(float secondsShown, int secondsToReload)
      : reloadSeconds(secondsToReload), length_(ToTicks(secondsShown)) {}

  int reloadSeconds;

  /// Starts loading the first ad, unless that has been done.
  void Load();
  bool IsReady() const { return stage_ == Stage::ready; }
  /// False when there is nothing to show. Otherwise the ad opens in the next step.
  bool Show();
  /// From `Show` to the close.
  bool IsShowing() const { return stage_ == Stage::opening || stage_ == Stage::showing; }
  /// Ends the show early.
  void Skip();

  /// Moves on by one stage at most.
  News Step();
  /// From 0 to 1 through the show.
  float Progress() const;
  /// Since the last ad closed or, before that, since the launch.
  int SecondsSinceClose() const;

 private:
  enum class Stage { idle, loading, ready, opening, showing };
  void Enter(Stage stage, Ticks length);

  Ticks length_;
  Stage stage_ = Stage::idle;
  Ticks due_ = 0;
  Ticks closedAt_ = 0;
};

}  // namespace yarl
