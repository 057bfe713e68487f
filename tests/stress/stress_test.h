#pragma once

#include <set>

#include "play/play_test.h"
#include "stress/stress.h"

namespace yarl::Stress {

/// The whole game, with raids and offers every few seconds rather than minutes, and the checks that
/// must hold whatever is done to it.
class StressTest : public PlayTest {
 public:
  StressTest();

  /// Some huts stand, and the neighbours are at every stage from strangers to the union.
  void LaunchMidGame();
  /// Wins the last neighbour over, which leaves the finish panel open.
  void LaunchFinishedGame();

  /// Cheap enough for every action: no exception, no stock below zero, and time runs unless
  /// something is open.
  void ExpectSound();
  /// Closes all that is open and ends a tutorial, by taps alone. Throws where there is no way out.
  void ReturnToSettlement();
  void ExpectCameraMoves();
  void ExpectRaidComes();

  /// The names of the windows, overlays and ads that are up.
  static std::set<std::string> Showing();

  Dice dice;

 private:
  bool TakeAWayOut();
};

}  // namespace yarl::Stress
