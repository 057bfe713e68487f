#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/core/text_limits.h"
#include "engine/system/calendar.h"
#include "support/temp_folder.h"

namespace yarl {

/// Past every file that ships, for a test that reads one as it is.
inline constexpr std::uint64_t kShippedBytes = std::uint64_t{1} << 30U;
inline constexpr TextLimits kShippedText{.bytes = kShippedBytes, .entries = kShippedBytes};

/// Runs an application on silent ports, with a fresh profile and the shipped data. A test sets up
/// the public fields, calls `Launch` and steps frames. A logged exception fails the test unless it
/// is taken with `TakeLog`.
class AppTest : public testing::Test {
 public:
  AppTest();
  ~AppTest() override;

  /// Quits the application that is running, if any, and starts another on the same profile.
  void Launch();
  void Quit();
  void Step(int frames = 1);
  /// Steps frames for that long in real time.
  void Wait(float seconds);
  void Send(InputEvent event);
  /// Touches the object as a player would, over two frames. The test fails if no touch reaches it.
  void Tap(const Object& object);
  /// In pixels from the bottom left.
  void TapAt(Vec2 point);

  /// Adds a root object to the open scene.
  static Object& AddObject(std::string name = "object");
  /// The lines of that type logged so far, which are then forgotten.
  std::vector<std::string> TakeLog(LogType type);

  TempFolder profile;
  /// Files written here take the place of the shipped ones.
  TempFolder data;
  LaunchSettings settings;
  LocalTime launchTime{2026, 3, 10, 12, 0, 0};

 protected:
  /// Lets a fixture put in ports of its own.
  virtual void FillPorts(Ports& /*ports*/) {}
  /// Quits while a derived fixture's fields still exist.
  void TearDown() override { Quit(); }

 private:
  std::vector<std::pair<LogType, std::string>> log_;
  QueuedInput* input_ = nullptr;
  std::optional<Application> application_;
};

}  // namespace yarl
