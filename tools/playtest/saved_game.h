#pragma once

#include <map>
#include <string>

#include "playtest/driver.h"

namespace yarl {

/// The game of a player who has the tutorial behind them. Huts and stocks go by their key strings,
/// and what is not named keeps its starting value.
struct SavedGame {
  /// The huts that stand, each with the level of all its lines.
  std::map<std::string, int> huts;
  std::map<std::string, float> stock;
  /// Any other keys of the save file, such as "OskirraTrust".
  std::map<std::string, int> numbers;
  std::map<std::string, bool> flags;

  /// All nine huts at that level, and that much of everything but settlers and room.
  static SavedGame Settled(int level, float plenty);

  /// Launches on this game, and waits until its huts have risen.
  void Launch(Driver& game) const;
};

}  // namespace yarl
