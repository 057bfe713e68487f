/*
 * Runs one walk of the game for a handset and gathers what it logs. Walk passes a single Guide
 * through the legs in order, and they share its game, current profile and complaints. At each Stop
 * the game runs on for a while, the caller's Look sees it, and the log is then drained into
 * complaints under that stop's name.
 */
#include "tour/tour.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "engine/system/calendar.h"
#include "platform/desktop/languages.h"
#include "tour/guide.h"

namespace yarl::Tour {
namespace {

/// More than a thousand ahead of the player and a few behind, for the widest ranks and scores.
std::string FullBoard() {
  constexpr int kAhead = 1100;
  constexpr std::array kNames{"Solveig Honeytongue of the Marsh", "Ulf", "Хакон Совиный Глаз",
                              "Jördis Eichenschild vom Kap"};
  Json board = Json::object();
  // Places 0 to 1099 fall from 2,000,000,000 to 1,145,223,077, which fits a 32-bit int. The last
  // five all get a rating of 1. Names repeat every four places, so place 5 is "Ulf" again.
  for (int place = 0; place < kAhead + 5; ++place) {
    const std::string uid = std::to_string(place);
    board[uid] = {{"uid", uid},
                  {"name", kNames[place % kNames.size()]},
                  {"rating", place < kAhead ? 2'000'000'000 - place * 777'777 : 1},
                  {"date", "10.3.2026"},
                  {"os", "steam"}};
  }
  return WriteJson(board);
}

}  // namespace

std::string Handset::Name() const { return fmt::format("{}x{}-{}", size.x, size.y, language); }

std::vector<Handset> Handsets() {
  std::vector<Handset> handsets;
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1024, 768}, {2340, 1080}}) {
    for (const char* language : {"en", "de", "ru"}) handsets.push_back({size, language});
  }
  return handsets;
}

std::vector<std::string> Walk(const Handset& handset, const std::filesystem::path& folder,
                              const Look& look) {
  Guide guide(handset, folder, look);
  for (const auto leg :
       {ShowTutorial, ShowPlots, ShowGrowth, ShowRaids, ShowNeighbours, ShowSideWindows}) {
    leg(guide);
  }
  // Must come before the move, since End adds the last game's remaining log lines to complaints.
  guide.End();
  return std::move(guide.complaints);
}

Guide::Guide(const Handset& handset, std::filesystem::path folder, Look look)
    : folder_(std::move(folder)), look_(std::move(look)) {
  game.options = {.size = handset.size, .language = ParseLanguage(handset.language).value()};
  game.launchTime = Calendar::ToInstant({2026, 3, 10, 12}).value();
}

void Guide::TakeNewProfile() {
  // The old game quits, and its log is noted, before the options point to another profile.
  End();
  game.options.profile = folder_ / fmt::format("profile{}", ++profiles_);
  // An earlier walk may have left a profile of the same name in this folder.
  remove_all(game.options.profile);
  create_directories(game.options.profile);
}

// Writes into the current profile, so Begin must come first, and a later Begin moves on to a
// profile without this board.
void Guide::FillLeaderboard() const {
  WriteFileAtomically(game.options.profile / "leaderboard.json", FullBoard());
}

void Guide::Begin(const SavedGame& saved) {
  TakeNewProfile();
  saved.Launch(game);
}

void Guide::End() {
  game.Quit();
  NoteComplaints("the end of a game");
}

void Guide::Stop(const std::string& name, float seconds) {
  game.Wait(seconds);
  look_(game, name);
  NoteComplaints(name);
}

void Guide::Visit(const std::string& name, const std::string& opener, const std::string& window) {
  game.Tap(opener);
  Stop(name);
  Close(window);
}

void Guide::Close(const std::string& window) {
  game.Tap(window + "/close");
  game.Wait(0.4f);
}

void Guide::AwaitButton(const std::string& path, float seconds) {
  // Looking for a button costs far more than a frame.
  constexpr float kStride = 0.5f;
  // The limit is tested after each failed look. With 5 seconds it looks at 0, 0.5 and so on, and
  // throws at 5.5, after eleven waits.
  for (float waited = 0; !game.CanTap(path); waited += kStride) {
    if (waited > seconds) throw std::runtime_error(fmt::format("the tour never saw {}", path));
    game.Wait(kStride);
  }
}

void Guide::NoteComplaints(std::string_view stop) {
  // Lines are grouped by type, so within one stop a warning comes before an exception that was
  // logged earlier.
  for (const LogType type : {LogType::Warning, LogType::Error, LogType::Exception}) {
    for (const std::string& line : game.TakeLog(type)) {
      complaints.push_back(fmt::format("{}: {}", stop, line));
    }
  }
}

}  // namespace yarl::Tour
