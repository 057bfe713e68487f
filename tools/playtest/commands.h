#pragma once

#include <iosfwd>
#include <string>

#include "playtest/driver.h"

/// The commands of the `playtest` program: a line of text in, a line of JSON out.
namespace yarl::Commands {

/// One line for each command.
std::string Help();

struct Outcome {
  bool failed = false;
  /// The process is to leave at once, with the game as it stands.
  bool killed = false;
};

/// Answers line after line until the script or the game ends, or `kill` is read. Blank lines and
/// those that begin with "#" are passed over. An answer lists under "exceptions" any that the game
/// logged since the last one.
Outcome Run(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace yarl::Commands
