#pragma once

#include <filesystem>

#include "engine/ports/http_client.h"

namespace yarl {

/// Stands in for the hosted leaderboard where a build names none. It answers the database's three
/// requests from a file of the profile, which holds only what was uploaded to it.
class LocalLeaderboard {
 public:
  /// No name under ".invalid" ever resolves, so nothing meant for this board can leave the machine.
  static constexpr const char* kRoot = "https://leaderboard.invalid/";

  explicit LocalLeaderboard(const std::filesystem::path& profile)
      : file_(profile / "leaderboard.json") {}

  /// Takes a request whose address begins with `kRoot`. Throws when the file is out of reach.
  HttpReply operator()(const HttpRequest& request) const;

 private:
  std::filesystem::path file_;
};

}  // namespace yarl
