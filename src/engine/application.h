#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/ports.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"

namespace yarl {

struct LaunchSettings {
  /// The private data folder.
  std::filesystem::path profile;
  /// Where packaged files are looked for, in order.
  std::vector<std::filesystem::path> dataFolders;
  /// Set where the asset folder is reached by address rather than on disk.
  std::string assetAddress;
  /// The first one opens at launch.
  std::vector<SceneDefinition> scenes;
  std::string version;
  std::string saveCodeword;
  /// The root of the leaderboard database, ending in "/".
  std::string leaderboardUrl;
  std::uint64_t seed = 0;
  bool verbose = false;
  /// A build made for debugging.
  bool debugBuild = false;
};

/// One run of the game, from its first scene to its last hook. There is one at a time; when it is
/// destroyed it takes every `PerRun` value with it, and another can start from nothing.
class Application {
 public:
  /// Throws when the profile is in use or cannot be made.
  Application(LaunchSettings settings, Ports ports);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// The clean quit: `OnQuit`, then up to 2 s for the requests in flight, then every object's last
  /// hooks, then the preferences.
  ~Application();

  static Application& Current();
  /// Asks whoever steps the application to stop after this frame. An error status sticks.
  static void Quit(int status = 0);

  enum class Drawing { skip, draw };
  /// Runs one frame.
  void Step(Drawing drawing = Drawing::skip);
  /// Draws things as they stand, without moving time on.
  void Draw();

  /// Set once a quit has been asked for.
  std::optional<int> exitStatus() const { return exitStatus_; }
  bool IsPaused() const { return paused_; }
  const LaunchSettings& settings() const { return settings_; }
  Ports& ports() { return ports_; }

 private:
  void Handle(const InputEvent& event);
  void SetPaused(bool paused);
  void ChangeScene();

  LaunchSettings settings_;
  Ports ports_;
  ProfileLock lock_;
  std::optional<int> exitStatus_;
  bool paused_ = false;
};

}  // namespace yarl
