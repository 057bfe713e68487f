#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "playtest/driver.h"

/// One walk past every screen and window of the game. The contact sheets are its pictures, and a
/// test reads its texts and buttons.
namespace yarl::Tour {

struct Handset {
  glm::ivec2 size;
  /// As in "de".
  const char* language;

  /// As in "1280x720-de".
  std::string Name() const;
};

/// Each of the three screen shapes in each of the three languages.
std::vector<Handset> Handsets();

/// Called when a screen has come to rest, with a name such as "huts-woodHut". What stands before
/// the first dash is shared by the stops that belong together.
using Look = std::function<void(Driver& game, const std::string& stop)>;

/// Plays several games, with their profiles inside `folder`. Returns the warnings, errors and
/// exceptions that were logged, each after the name of the next stop.
std::vector<std::string> Walk(const Handset& handset, const std::filesystem::path& folder,
                              const Look& look);

}  // namespace yarl::Tour
