#include <chrono>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/meters.h"
#include "engine/application.h"
#include "engine/core/random.h"
#include "engine/storage/resources.h"
#include "platform/desktop/build_settings.h"
#include "support/zip.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

/// Whether the archive was taken, and how long that took to decide.
std::pair<bool, double> Overlay(const fs::path& archive) {
  const double start = Now();
  try {
    Resources::Overlay(archive, "scenes.txt");
    return {true, Now() - start};
  } catch (const std::runtime_error&) {
    return {false, Now() - start};
  }
}

/// Refusing a package of 1.5 GiB of zeros, in 1.5 MB, against taking a small one. "timesSmall"
/// should stay under 3 and "extraMB" under 5: the refusal inflates nothing.
void RefuseAPackageThatInflatesPastTheLimit(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("yarlstead-" + Random::Uuid());
  fs::create_directories(folder);
  Application application({.profile = folder, .dataFolders = {BuildSettings::kDataFolder}}, {});
  const std::string hostile = ZeroZip({{"zeros", std::size_t{3} << 29U}});
  const std::string small = Zip({{"Words/greeting.txt", "Hello"}, {"scenes.txt", "Scenes/a"}});

  double refusing = 0;
  double taking = 0;
  double extra = 0;
  int pass = 0;
  for ([[maybe_unused]] auto turn : state) {
    // A path is laid over the rest once in a run, so each pass has archives of its own.
    const fs::path refused = folder / fmt::format("hostile{}.zip", pass);
    const fs::path taken = folder / fmt::format("small{}.zip", pass++);
    Write(refused, hostile);
    Write(taken, small);
    const double before = Megabytes("VmHWM:");
    const auto [refusedIsTaken, refusal] = Overlay(refused);
    extra = std::max(extra, Megabytes("VmHWM:") - before);
    const auto [smallIsTaken, take] = Overlay(taken);
    if (refusedIsTaken || !smallIsTaken) return state.SkipWithError("the wrong one was taken");
    state.SetIterationTime(refusal / 1000);
    refusing += refusal;
    taking += take;
  }
  state.counters["timesSmall"] = refusing / taking;
  state.counters["extraMB"] = extra;
  fs::remove_all(folder);
}
BENCHMARK(RefuseAPackageThatInflatesPastTheLimit)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yarl
