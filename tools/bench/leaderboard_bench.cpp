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

}  // namespace
}  // namespace yarl
