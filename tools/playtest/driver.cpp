/*
 * Runs the game inside this process and plays it through queued input. Launching builds the
 * application with a stepped clock, a queue for input and a device that records instead of acting;
 * quitting keeps the exit status and clock time for the next run. Gestures wait for the game
 * scene, find their points and become touch events, one batch a frame. Time passes only through
 * single steps, which also notice when the game ends, so code that steps must expect the
 * application to be gone afterwards.
 */
#include "playtest/driver.h"

#include <chrono>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspection.h"
#include "engine/ui/survey.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_launch.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_window.h"
#include "playtest/game_state.h"
#include "playtest/targets.h"
#include "playtest/tutorial_arrow.h"
#include "scenes/scene_list.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr float kLongestLoad = 30;
// A scene that has just opened has yet to run its start hooks and what they set going.
constexpr int kFramesToStart = 3;
constexpr float kLongestTutorialStep = 120;
constexpr int kLongestTutorial = 200;
constexpr auto kGraceOfARequest = 3s;
constexpr auto kRealFrame = 17ms;
constexpr float kPixelsPerFrame = 12;
constexpr int kLongestStroke = 30;
constexpr float kWidestPinch = 400;

// Reads the driver's reachability at each call, so a change made during a run takes effect at
// once.
class UnattendedDevice final : public DesktopDevice {
 public:
  explicit UnattendedDevice(Driver& driver) : DesktopDevice(driver.options), driver_(driver) {}

  Reachability InternetReachability() const override { return driver_.reachability; }
  void OpenUrl(const std::string& url) override { driver_.openedUrls.push_back(url); }

 private:
  Driver& driver_;
};

std::map<fs::path, std::string> ReadFiles(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry] = ReadFile(entry);
  }
  return files;
}

/// Frames that a finger needs, at a pace that passes for a deliberate move.
int FramesFor(float pixels) {
  // At 12 pixels a frame, 120 pixels take 10 frames. The limits give 5 pixels one frame and 1000
  // pixels 30, while a stroke of no length gets none and stays a tap.
  return pixels > 0 ? std::clamp(ToInt(pixels / kPixelsPerFrame), 1, kLongestStroke) : 0;
}

}  // namespace

Driver::Driver() : scenes(SceneList()) {}

Driver::~Driver() { Quit(); }

void Driver::Launch() {
  LaunchSettings settings = DesktopSettings(options, scenes, seed);
  auto display = window ? std::make_unique<SdlDisplay>(window->renderer(), options.size)
                        : std::make_unique<SdlDisplay>(options.size);
  auto input = std::make_unique<QueuedInput>();
  // Plain pointers are taken before ownership moves into the ports. They are valid only while the
  // application lives.
  display_ = display.get();
  input_ = input.get();
  Ports ports = DesktopPorts(options, std::move(display));
  ports.input = std::move(input);
  ports.device = std::make_unique<UnattendedDevice>(*this);
  ports.clock = std::make_unique<SteppedClock>(launchTime);
  if (audible) ports.sound = OpenSoundDevice();
  const auto keep = [this](const LogLine& line) {
    if (line.type != LogType::Log) log_.emplace_back(line.type, line.text);
  };
  // Both subscriptions stand before the application is built, so what it logs or loads while
  // starting is not missed.
  onLine_ = Log::OnLine().Subscribe(keep);
  onLoaded_ = Scenes::OnLoaded().Subscribe([this](const auto&) { loadedAt_ = Time::FrameCount(); });
  if (application_.emplace(std::move(settings), std::move(ports)).exitStatus()) Quit();
}

void Driver::Relaunch(int secondsAway) {
  Quit();
  // Added after quitting, since that overwrites the launch time with the clock of the run just
  // ended.
  launchTime += secondsAway;
  Launch();
}

void Driver::Quit() {
  if (!application_) return;
  // Status and time must be read before the reset destroys their owner. A game that had not chosen
  // to end counts as status 0.
  exitStatus_ = application_->exitStatus().value_or(0);
  launchTime = application_->ports().clock->WallTime();
  application_.reset();
}

void Driver::Kill() {
  RequireRunning();
  // This process lives on, so the last hooks do run; what they write is taken back.
  const auto before = ReadFiles(options.profile);
  Quit();
  // Files made by the last hooks are removed; the loop below then restores those that were changed
  // or deleted.
  for (const auto& [file, contents] : ReadFiles(options.profile)) {
    if (!before.contains(file)) fs::remove(file);
  }
  for (const auto& [file, contents] : before) WriteFileAtomically(file, contents);
}

void Driver::Pause() { Send(PauseEvent{true}); }

void Driver::Resume() { Send(PauseEvent{false}); }

std::vector<std::string> Driver::TakeLog(LogType type) {
  std::vector<std::string> lines;
  for (const auto& [lineType, text] : log_) {
    if (lineType == type) lines.push_back(text);
  }
  std::erase_if(log_, [=](const auto& line) { return line.first == type; });
  return lines;
}

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames && application_; ++frame) {
    application_->Step(drawing);
    // Listeners hear of the last frame too, before a game that has ended is taken down.
    onStepped.Raise();
    if (application_->exitStatus()) Quit();
  }
}

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

// The condition is tested before the first step and again after the last, so a wait of zero can
// succeed without stepping. The time is rounded to whole frames: 2.4 frames' worth steps twice,
// 2.6 three times.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  RequireRunning();
  // To the nearest frame, since a float such as 0.1 is a little more than it says.
  for (Ticks left = ToTicks(seconds); application_; left -= kTicksPerFrame) {
    if (condition()) return true;
    if (left < kTicksPerFrame / 2) break;
    LetRequestsRun();
    Step();
  }
  return false;
}

void Driver::WaitForGame() {
  RequireRunning();
  if (!WaitUntil([this] { return IsInGame(); }, kLongestLoad)) {
    // The wait also fails when the game ends; checking again gives that its own message instead of
    // calling the game stuck.
    RequireRunning();
    throw std::runtime_error(fmt::format("the game is stuck in \"{}\"", Scenes::ActiveName()));
  }
}

void Driver::Tap(std::string_view path) {
  WaitForGame();
  const Vec2 point = FindTarget(path).point;
  Perform({{point, point}});
}

void Driver::Tap(const Object& object) {
  const Vec2 point = TargetOn(object).point;
  Perform({{point, point}});
}

bool Driver::CanTap(std::string_view path) const { return IsRunning() && HasTarget(path); }

void Driver::Slide(std::string_view path, float fraction) {
  WaitForGame();
  const Slider& slider = FindSlider(path);
  // The stroke starts where the handle is now. A maximum of zero would otherwise divide by zero.
  const float now = slider.maxValue() > 0 ? slider.value() / slider.maxValue() : 0;
  Perform({{Inspection::SliderPoint(slider, now), Inspection::SliderPoint(slider, fraction)}});
}

void Driver::Touch(Vec2 point) { Drag(point, point); }

void Driver::Drag(Vec2 from, Vec2 to) {
  WaitForGame();
  Perform({{FromTop(from), FromTop(to)}});
}

void Driver::Pinch(float factor) {
  WaitForGame();
  const Vec2 middle = Vec2(options.size) / 2.f;
  // The wider of the two spreads is always 400 pixels. Factor 4 goes from 100 to 400 pixels apart,
  // factor 0.5 from 400 to 200.
  const Vec2 from(kWidestPinch / 2 / std::max(factor, 1.f), 0);
  const Vec2 to = from * factor;
  Perform({{middle - from, middle - to}, {middle + from, middle + to}});
}

void Driver::Type(std::string text) { Send(TextEvent{std::move(text)}); }

void Driver::Press(Key key) { Send(KeyEvent{key}); }

int Driver::Follow(std::optional<int> taps) {
  WaitForGame();
  int done = 0;
  // An unset count never equals a number, so the loop then runs until no target is left.
  for (; done != taps; ++done) {
    const Object* target = WaitForArrow();
    if (!target) break;
    // Tested only once another target has turned up, so a tutorial of exactly 200 taps still
    // passes.
    if (!taps && done == kLongestTutorial) throw std::runtime_error("the tutorial does not end");
    Tap(*target);
  }
  // The end of a tutorial may load the game anew.
  WaitForGame();
  return done;
}

void Driver::Shot(const fs::path& file) {
  RequireRunning();
  Survey();  // Earlier frames would have laid things out, had they been drawn.
  application_->Draw();
  display_->SavePng(file);
}

std::vector<ScreenItem> Driver::Screen() const {
  RequireRunning();
  return ScreenItems();
}

Json Driver::State() const {
  RequireRunning();
  return GameState();
}

void Driver::RequireRunning() const {
  if (!application_) throw std::runtime_error("the game has ended");
}

bool Driver::IsInGame() const {
  // The game's own scene must be the last in the list.
  return Scenes::ActiveIndex() == std::ssize(scenes) - 1 &&
         Time::FrameCount() - loadedAt_ >= kFramesToStart;
}

Vec2 Driver::FromTop(Vec2 point) const {
  return {point.x, static_cast<float>(options.size.y) - point.y};
}

void Driver::Send(InputEvent event) {
  RequireRunning();
  input_->Push(std::move(event));
  Step();
}

void Driver::Perform(const std::vector<Stroke>& strokes) {
  const auto frame = [&](TouchPhase phase, float share) {
    // The game may end in the middle of a gesture, and the input queue goes with it; the remaining
    // frames then do nothing.
    for (int finger = 0; application_ && finger < std::ssize(strokes); ++finger) {
      const auto& [from, to] = strokes[finger];
      input_->Push(TouchEvent{finger, phase, from + (to - from) * share});
    }
    Step();
  };
  // The first stroke sets the number of frames for all fingers, so there must be at least one
  // stroke.
  const int moves = FramesFor(glm::distance(strokes.front().from, strokes.front().to));
  frame(TouchPhase::began, 0);
  for (int move = 1; move <= moves; ++move) {
    frame(TouchPhase::moved, static_cast<float>(move) / static_cast<float>(moves));
  }
  frame(TouchPhase::ended, 1);
  Step();
}

const Object* Driver::WaitForArrow() {
  std::optional<Vec2> last;
  const auto atRest = [&] {
    if (!IsTutorialRunning()) return true;
    const Object* target = ArrowTarget();
    // The arrow is at rest when two checks in a row give the same point. A check without a target
    // clears the memory, so the comparison starts over.
    const auto before = std::exchange(last, std::nullopt);
    if (target) last = Inspection::FindTouchPoint(*target).point;
    return last && last == before;
  };
  const bool settled = WaitUntil(atRest, kLongestTutorialStep);
  RequireRunning();
  const Object* target = IsTutorialRunning() ? ArrowTarget() : nullptr;
  // A target that is still moving when time runs out is returned all the same; only a missing one
  // is an error.
  if (!settled && !target) throw std::runtime_error("the tutorial's arrow points at nothing");
  return target;
}

/// A server first gets a few seconds with the game standing still, which keeps runs alike. One that
/// takes longer sees the game go on at its real pace.
void Driver::LetRequestsRun() {
  HttpClient& http = *application_->ports().http;
  if (http.IsBusy()) {
    // The long grace is given once, when a request is first met. While requests stay busy from
    // frame to frame each wait is 17 ms, and an idle frame restores the grace.
    const auto end = std::chrono::steady_clock::now() + (wasBusy_ ? kRealFrame : kGraceOfARequest);
    while (http.IsBusy() && std::chrono::steady_clock::now() < end) http.Poll(kRealFrame);
  }
  wasBusy_ = http.IsBusy();
}

}  // namespace yarl
