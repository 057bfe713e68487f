#include "bench/probes.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <map>
#include <utility>

#include <glm/common.hpp>

#include "bench/meters.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/sdl/sdl_window.h"
#include "playtest/driver.h"
#include "playtest/saved_game.h"
#include "screens/camera/camera_zoom.h"
#include "screens/camera/custom_camera_zoom.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/settlement_model.h"
#include "settlement/persistence/game_scene_manager.h"
#include "settlement/persistence/save_manager.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;
using Drawing = Application::Drawing;

constexpr int kLastLevel = 15;
constexpr int kHours = 8;
constexpr int kReloads = 50;
/// Memory counts as settled after these.
constexpr int kFirstReloads = 5;
constexpr std::array kOpeners{"hud/market", "hud/rating", "hud/settings", "woodHut/info",
                              "hud/map"};

/// The game in a real window and with sound, at its first playable frame. No frame ends before it
/// has been drawn in full.
class Session {
 public:
  explicit Session(const fs::path& profile, const fs::path& data) {
    game.options.profile = profile;
    game.options.data = data;
    game.window = &window_;
    game.audible = true;
    game.drawing = Drawing::draw;
    finishing_ = game.onStepped.Subscribe([this] { FinishFrame(); });
    game.Launch();
    window_.SetIcon("pictures/app/icon.png");
    WaitForPlay();
  }

  void WaitForPlay() {
    const auto playing = [] {
      const GameSceneManager* manager = GameSceneManager::Instance();
      return manager && manager->IsInit;
    };
    if (!game.WaitUntil(playing, 30)) throw std::runtime_error("play does not start");
  }

  /// Steps that long, and draws only the last frame.
  void Skip(float seconds) {
    game.drawing = Drawing::skip;
    game.Wait(seconds);
    game.drawing = Drawing::draw;
    game.Step();
  }

  /// Closes whatever has come up.
  void Dismiss() {
    for (const char* button : {"continue", "close"}) {
      if (game.CanTap(button)) game.Tap(button);
    }
  }

  double LongestFrameOf(const auto& action) {
    longest_ = 0;
    frameStart_ = Now();
    action();
    return longest_;
  }

 private:
  void FinishFrame() {
    if (game.drawing == Drawing::skip) return;
    FinishDrawing(window_.renderer());
    const double now = Now();
    longest_ = std::max(longest_, now - std::exchange(frameStart_, now));
  }

  SdlWindow window_{"Yarlstead", Options().size};
  double frameStart_ = 0;
  double longest_ = 0;

 public:
  Driver game;

 private:
  Subscription finishing_;
};

void Fight(Session& session) {
  ReportLaunch();
  session.Skip(3);
  bool fighting = false;
  const auto watching =
      AttackManager::attackStateChanged->Subscribe([&](bool on) { fighting = on; });
  Scenes::FindFirst<AttackManager>()->StartFighting();
  session.Skip(2.5f);
  TimeFrames([&] { session.game.Step(); });
  if (!fighting) throw std::runtime_error("the fight was over too soon");
}

/// Sees for the first time all that takes long to show or much memory to hold.
void Tour(Session& session) {
  Driver& game = session.game;
  game.Wait(1);
  for (const char* opener : kOpeners) {
    Report(opener, session.LongestFrameOf([&] {
      game.Tap(opener);
      game.Wait(0.6f);
    }));
    session.Dismiss();
    game.Wait(0.6f);
  }
  Report("zoom", session.LongestFrameOf([&] {
    for (const float factor : {1.3f, 1.3f, 1.3f, 1.3f, 0.3f}) {
      game.Pinch(factor);
      game.Wait(1.5f);
    }
  }));
  Report("peak", Megabytes("VmHWM:"));
}

/// Views the whole map a screen at a time at its nearest, middle and farthest zoom, each place
/// long enough for its sharper copies to be read, and then opens every window.
void Walk(Session& session) {
  Driver& game = session.game;
  game.Wait(1);
  Camera& camera = **CustomCameraZoom::cam;
  const CameraZoomClass& zoom = **CustomCameraZoom::cameraZoomClass;
  double longest = 0;
  for (const float size :
       {zoom.MinZoom_ORTOGRAPHIC, (zoom.MinZoom_ORTOGRAPHIC + zoom.MaxZoom_ORTOGRAPHIC) / 2,
        zoom.MaxZoom_ORTOGRAPHIC}) {
    camera.orthographicSize = size;
    const Vec2 bounds = glm::max(CustomCameraZoom::GetMovingBounds(size), 0.f);
    const Vec2 seen{2 * size * *CustomCameraZoom::screenRatio, 2 * size};
    const glm::ivec2 places = glm::ivec2(glm::ceil(2.f * bounds / seen)) + 1;
    for (int row = 0; row < places.y; ++row) {
      for (int column = 0; column < places.x; ++column) {
        const Vec2 along = Vec2(column, row) / glm::max(Vec2(places - 1), 1.f);
        camera.object().SetLocalPosition(-bounds + 2.f * bounds * along);
        // The first place of a zoom waits for the sharper copies of the ground to be read.
        const float seconds = row == 0 && column == 0 ? 4.f : 1.f;
        longest = std::max(longest, session.LongestFrameOf([&] { game.Wait(seconds); }));
      }
    }
  }
  Report("mapFrame", longest);
  longest = 0;
  for (const char* opener : kOpeners) {
    longest = std::max(longest, session.LongestFrameOf([&] {
      game.Tap(opener);
      game.Wait(0.6f);
    }));
    session.Dismiss();
    game.Wait(0.6f);
  }
  Report("windowFrame", longest);
  Report("peak", Megabytes("VmHWM:"));
}

void Hours(Session& session) {
  constexpr float kMinute = 60;
  double stepping = 0;
  for (int hour = 1; hour <= kHours; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      session.game.drawing = Drawing::skip;
      const double start = Now();
      session.game.Wait(kMinute);
      stepping += Now() - start;
      session.Skip(0);
      session.Dismiss();
    }
    if (hour == 1) Report("early", Megabytes("VmRSS:"));
  }
  Report("late", Megabytes("VmRSS:"));
  Report("pace", kHours * 3'600'000.0 / stepping);
  Report("raids", *AttackManager::attacksCount);
}

void Reloads(Session& session) {
  for (int reload = 1; reload <= kReloads; ++reload) {
    Scenes::Load(GameSceneManager::LOADING_SCENE_NAME);
    session.game.Step();
    session.WaitForPlay();
    session.Skip(2);
    if (reload == kFirstReloads) Report("early", Megabytes("VmRSS:"));
  }
  Report("late", Megabytes("VmRSS:"));
}

/// Texts that are laid out or rasterised in a second in which the game's time stands still.
std::int64_t TextWorkAtRest(Session& session) {
  const auto work = [] { return TextsLaidOut() + Ports::Current().display->TextsRasterised(); };
  session.Skip(1);
  const float scale = Time::Scale();
  Time::SetScale(0);
  session.Skip(3);
  const std::int64_t before = work();
  session.game.Wait(1);
  Time::SetScale(scale);
  return work() - before;
}

/// The names of the files that are written in the folder meanwhile, one for each write.
std::vector<std::string> FilesWritten(const fs::path& folder, const auto& action) {
  const int watcher = inotify_init1(IN_NONBLOCK);
  // Openings are heard too, or two writes in a row would be told as one.
  inotify_add_watch(watcher, folder.c_str(), IN_OPEN | IN_CLOSE_WRITE);
  action();
  alignas(inotify_event) std::array<char, 65536> news{};
  const ssize_t size = read(watcher, news.data(), news.size());
  close(watcher);
  std::vector<std::string> names;
  for (ssize_t at = 0; at < size;) {
    const auto& event = *reinterpret_cast<const inotify_event*>(&news.at(at));
    if ((event.mask & IN_CLOSE_WRITE) != 0) names.emplace_back(event.name);
    at += static_cast<ssize_t>(sizeof(event) + event.len);
  }
  return names;
}

/// What it took to reach the first playable frame.
void Start(Session& /*session*/) {
  ReportLaunch();
  Report("peak", Megabytes("VmHWM:"));
}

/// The start, and then the longest frame of the first periodic save.
void Save(Session& session) {
  ReportLaunch();
  session.Skip(1);
  SaveManager& saver = SaveManager::Instance();
  const float interval = std::exchange(saver.savingTimeOut, 1);
  std::vector<std::string> written;
  const double longest = session.LongestFrameOf([&] {
    written = FilesWritten(session.game.options.profile, [&] { session.game.Wait(1.5f); });
  });
  saver.savingTimeOut = interval;
  if (std::ranges::count(written, "saveData.txt.tmp") == 0) {
    throw std::runtime_error("the periodic save wrote nothing");
  }
  Report("saveFrame", longest);
  Report("peak", Megabytes("VmHWM:"));
}

void Counts(Session& session) {
  std::int64_t textWork = TextWorkAtRest(session);
  for (const char* opener : kOpeners) {
    session.game.Tap(opener);
    textWork += TextWorkAtRest(session);
    session.Dismiss();
    session.Skip(1);
  }
  Report("textWork", static_cast<double>(textWork));

  const auto written = FilesWritten(session.game.options.profile, [&] {
    SaveManager::Instance().SaveProgress();
    session.game.Step(3);
  });
  const auto isBoard = [](const std::string& name) { return name.starts_with("leaderboard"); };
  const auto boardWrites = std::ranges::count_if(written, isBoard);
  Report("writes", static_cast<double>(std::ssize(written) - boardWrites));
  Report("boardWrites", static_cast<double>(boardWrites));
}

}  // namespace

void PrepareProfile(const fs::path& profile, const fs::path& picture) {
  SavedGame saved = SavedGame::Settled(kLastLevel, 50'000);
  for (const SettlementName neighbour : redsSettlements) {
    const std::string key = ObjectKeys::GetSettlString(neighbour);
    saved.numbers[key + "Trust"] = RedsSettlementModel::MAX_TRUST;
    saved.flags[key + "IsOurs"] = true;
  }
  Driver game;
  game.options.profile = profile;
  saved.Launch(game);
  game.Shot(picture);
}

void RunProbe(std::string_view name, const fs::path& profile, const fs::path& data) {
  const std::map<std::string_view, void (*)(Session&)> probes{
      {"fight", Fight},   {"tour", Tour},   {"hours", Hours}, {"reloads", Reloads},
      {"counts", Counts}, {"start", Start}, {"save", Save},   {"walk", Walk}};
  const auto probe = probes.find(name);
  if (probe == probes.end()) throw std::runtime_error("there is no such probe");
  Session session(profile, data);
  probe->second(session);
}

}  // namespace yarl
