#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/core/event.h"
#include "engine/core/json_fwd.h"
#include "platform/desktop/options.h"
#include "playtest/screen_items.h"

namespace yarl {

class SdlDisplay;
class SdlWindow;

/// Plays the real game as a player would, on a stepped clock and as a rule without a window or
/// sound. Points are pixels from the top left. What cannot be done throws `std::runtime_error`,
/// saying why.
class Driver {
 public:
  Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // What the next launch starts with.
  Options options;
  std::vector<SceneDefinition> scenes;
  std::uint64_t seed = 1;
  /// The end of a run moves it on to that moment.
  std::time_t launchTime = std::time(nullptr);
  /// Takes the frames that are drawn. It must outlive the run.
  const SdlWindow* window = nullptr;
  /// Plays through the machine's sound device.
  bool audible = false;

  Application::Drawing drawing = Application::Drawing::skip;
  Event<> onStepped;

  /// What the device says of its network.
  Reachability reachability = Reachability::localNetwork;
  /// The addresses that the game would have shown in a browser.
  std::vector<std::string> openedUrls;

  /// Opens the first scene, and steps no frame.
  void Launch();
  /// Quits if the game is running, and launches it on the same profile that much later.
  void Relaunch(int secondsAway = 0);
  void Quit();
  /// Leaves the profile as a crash at this moment would.
  void Kill();
  void Pause();
  void Resume();

  /// False once the game has ended, also when it chose to.
  bool IsRunning() const { return application_.has_value(); }
  /// How the last run ended.
  int exitStatus() const { return exitStatus_; }
  /// The lines of that type logged since they were last taken. Plain lines are not kept.
  std::vector<std::string> TakeLog(LogType type);

  /// Stops early if the game ends.
  void Step(int frames = 1);
  /// As `Step`, but requests to real servers get real time to finish.
  void Wait(float seconds);
  /// Waits at most `seconds`, and answers whether the condition came true.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);
  /// Waits out the scenes that lead up to the game's own, if one of them is open.
  void WaitForGame();

  /// See `FindTarget` for paths. Like the other touches, it waits for the game scene first.
  void Tap(std::string_view path);
  void Tap(const Object& object);
  bool CanTap(std::string_view path) const;
  void Slide(std::string_view path, float fraction);
  void Touch(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  /// Two fingers around the middle of the screen end `factor` times as far apart as they began.
  void Pinch(float factor);
  void Type(std::string text);
  void Press(Key key);
  /// Taps where the tutorial's arrow points, that often or to the tutorial's end, waiting for each
  /// button to come to rest. Answers how often it tapped.
  int Follow(std::optional<int> taps = std::nullopt);

  void Shot(const std::filesystem::path& file);
  std::vector<ScreenItem> Screen() const;
  /// See `GameState`.
  Json State() const;

 private:
  struct Stroke {
    Vec2 from;
    Vec2 to;
  };

  void RequireRunning() const;
  bool IsInGame() const;
  Vec2 FromTop(Vec2 point) const;
  /// Sends one event, and steps the frame that takes it.
  void Send(InputEvent event);
  /// One finger for each stroke comes down, moves and lifts, in pixels from the bottom left.
  void Perform(const std::vector<Stroke>& strokes);
  /// Null when the tutorial ends instead.
  const Object* WaitForArrow();
  void LetRequestsRun();

  std::vector<std::pair<LogType, std::string>> log_;
  QueuedInput* input_ = nullptr;
  SdlDisplay* display_ = nullptr;
  /// The frame in which the open scene was loaded.
  std::int64_t loadedAt_ = 0;
  bool wasBusy_ = false;
  int exitStatus_ = 0;
  /// Held, since a launch that fails leaves the events standing.
  Subscription onLine_;
  Subscription onLoaded_;
  std::optional<Application> application_;
};

}  // namespace yarl
