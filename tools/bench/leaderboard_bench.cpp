#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bench/meters.h"
#include "engine/application.h"
#include "engine/core/random.h"
#include "platform/desktop/build_settings.h"
#include "platform/desktop/local_services.h"
#include "settlement/balance/date_converter.h"
#include "settlement/balance/game_balance_parser.h"
#include "settlement/persistence/save_manager.h"
#include "settlement/standing/player_data_manager.h"

namespace yarl {
namespace {

constexpr int kRecords = 100'000;

/// Unsorted, with every tenth record stale.
std::string MakeBoard() {
  const std::string today = DateConverter::CurrentDateString();
  std::string board = "{";
  for (int i = 0; i < kRecords; ++i) {
    const std::string uid = Random::Uuid();
    board += fmt::format(
        R"("{0}":{{"date":"{1}","name":"Sigrun Owl-Eye of the Fjord","os":"steam","rating":{2},)"
        R"("uid":"{0}"}},)",
        uid, i % 10 == 0 ? "1.1.2020" : today, Random::Range(5000, 1'000'000));
  }
  board.back() = '}';
  return board;
}

/// From the request to the ranked list. "timesParse" compares that with the JSON library's plain
/// parse of the same text, and should stay under 3.
void Measure(benchmark::State& state, const std::filesystem::path& profile) {
  std::string board;
  auto server = std::make_unique<LocalServices>();
  server->Serve("", [&](const HttpRequest& request) {
    return HttpReply{.status = 200, .body = request.method == "GET" ? board : "null"};
  });
  Application application({.profile = profile, .dataFolders = {BuildSettings::kDataFolder}},
                          {.http = std::move(server)});
  board = MakeBoard();
  GameBalanceParser::Parse();
  Scenes::Root().AddChild("saves").Add<SaveManager>();
  Object& host = Scenes::Root().AddChild("leaderboard");
  auto& manager = host.Add<PlayerDataManager>();
  manager.firebase = host.Add<Firebase>();

  double ranking = 0;
  double parsing = 0;
  for ([[maybe_unused]] auto pass : state) {
    PlayerDataManager::m_ListProfiles->reset();
    const double seconds = SecondsOf([&] {
      manager.GetDataFromServer({}, {});
      application.Step();
    });
    if (PlayerDataManager::m_ListProfiles->value().size() != kRecords + 1) {
      return state.SkipWithError("records were lost");
    }
    state.SetIterationTime(seconds);
    ranking += seconds;
    nlohmann::json document;
    parsing += SecondsOf([&] { document = nlohmann::json::parse(board); });
  }
  state.counters["timesParse"] = ranking / parsing;
}

void ReadAndRankRecords(benchmark::State& state) {
  const auto profile = std::filesystem::temp_directory_path() / ("yarlstead-" + Random::Uuid());
  Measure(state, profile);
  std::filesystem::remove_all(profile);
}
BENCHMARK(ReadAndRankRecords)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// A board as the database answers it, and what a showing should make of it.
struct Board {
  std::string answer;
  std::size_t ranked;
  std::size_t deletions;
};

constexpr std::size_t kPlainRecords = 10'000;

/// Honest records, each as short as the game uploads it.
Board Honest(std::size_t count, bool stale) {
  const std::string date = stale ? "1.1.2020" : DateConverter::CurrentDateString();
  std::string answer = "{";
  for (std::size_t i = 0; i < count; ++i) {
    // Of the usual form, and quicker to make than drawn ones.
    const std::string uid = fmt::format("{:08x}-0000-4000-8000-{:012x}", i, i);
    answer += fmt::format(R"("{0}":{{"date":"{1}","name":"x","os":"steam","rating":{2},)"
                          R"("uid":"{0}"}},)",
                          uid, date, Random::Range(5000, 1'000'000));
  }
  answer.back() = '}';
  return {std::move(answer), count + 1,
          stale ? std::min(count, PlayerDataManager::kMostDeletions) : 0};
}

/// As many empty records as the longest answer holds, of which none is listed.
Board Forged() {
  constexpr std::size_t kLongestAnswer = std::size_t{32} << 20U;
  std::string answer = "{";
  for (std::size_t i = 0; answer.size() < kLongestAnswer - 32; ++i) {
    answer += fmt::format(R"("{}":{{}},)", i);
  }
  answer.back() = '}';
  return {std::move(answer), 1, 0};
}

/// One showing of a board in a fresh game, up to the end of its deletions: its time, and the
/// memory that its peak took beyond what the game held before.
std::pair<double, double> ShowOnce(const Board& board, const std::filesystem::path& profile) {
  std::size_t deleted = 0;
  auto server = std::make_unique<LocalServices>();
  server->Serve("", [&](const HttpRequest& request) {
    if (request.method == "DELETE") ++deleted;
    return HttpReply{.status = 200, .body = request.method == "GET" ? board.answer : "null"};
  });
  Application application({.profile = profile, .dataFolders = {BuildSettings::kDataFolder}},
                          {.http = std::move(server)});
  GameBalanceParser::Parse();
  Scenes::Root().AddChild("saves").Add<SaveManager>();
  Object& host = Scenes::Root().AddChild("leaderboard");
  auto& manager = host.Add<PlayerDataManager>();
  manager.firebase = host.Add<Firebase>();
  application.Step();

  // Hands back what earlier showings freed, and lets the peak start again from what is held now.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const double before = Megabytes("VmRSS:");
  const double seconds = SecondsOf([&] {
    manager.GetDataFromServer({}, {});
    // The answer is taken in the frame after it comes, and the deletions over a few more.
    for (int frame = 0; frame == 0 || (frame < 1000 && deleted < board.deletions); ++frame) {
      application.Step();
    }
  });
  const double megabytes = Megabytes("VmHWM:") - before;
  if (PlayerDataManager::m_ListProfiles->value().size() != board.ranked ||
      deleted != board.deletions) {
    throw std::runtime_error("the board was not shown as it should be");
  }
  return {seconds, megabytes};
}

/// A showing at one of the board's limits against a plain one of 10,000 honest records, by turns:
/// "timesPlain" and "memoryPlain" are the ratios, and "MB" what the peak took.
void ShowABoardAtItsLimit(benchmark::State& state, const std::function<Board()>& make) {
  const auto profile = std::filesystem::temp_directory_path() / ("yarlstead-" + Random::Uuid());
  Board plain;
  Board board;
  {
    // Dates and identifiers are the game's own.
    const Application maker({.profile = profile, .dataFolders = {BuildSettings::kDataFolder}}, {});
    plain = Honest(kPlainRecords, false);
    board = make();
  }
  double plainSeconds = 0;
  double plainMegabytes = 0;
  double seconds = 0;
  double megabytes = 0;
  try {
    for ([[maybe_unused]] auto pass : state) {
      const auto [time, memory] = ShowOnce(plain, profile);
      plainSeconds += time;
      plainMegabytes += memory;
      const auto [boardTime, boardMemory] = ShowOnce(board, profile);
      state.SetIterationTime(boardTime);
      seconds += boardTime;
      megabytes += boardMemory;
    }
  } catch (const std::runtime_error& failure) {
    state.SkipWithError(failure.what());
  }
  std::filesystem::remove_all(profile);
  state.counters["timesPlain"] = seconds / plainSeconds;
  state.counters["memoryPlain"] = megabytes / plainMegabytes;
  state.counters["MB"] = megabytes / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(ShowABoardAtItsLimit, MostRecords, [] { return Honest(kMostRecords, false); })
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowABoardAtItsLimit, ForgedAnswer, Forged)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowABoardAtItsLimit, AllStale, [] { return Honest(kPlainRecords, true); })
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yarl
