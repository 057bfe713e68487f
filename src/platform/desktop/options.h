#pragma once

#include <filesystem>
#include <string>

#include "engine/core/geometry.h"
#include "engine/ports/device.h"

namespace yarl {

/// The settings that the game and its tools share.
struct Options {
  /// What the build and the environment say, ahead of the command line.
  static Options Defaults();

  std::filesystem::path profile;
  /// Files here take the place of the shipped ones.
  std::filesystem::path data;
  glm::ivec2 size{1280, 720};
  SystemLanguage language = SystemLanguage::English;
  /// The database root; empty for the board that is kept in the profile.
  std::string leaderboardUrl;
  bool verbose = false;
};

}  // namespace yarl
