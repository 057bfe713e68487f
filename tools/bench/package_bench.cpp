#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/largest_package.h"
#include "bench/meters.h"
#include "bench/probes.h"
#include "engine/application.h"
#include "engine/core/random.h"
#include "engine/storage/content_package.h"
#include "engine/storage/resources.h"
#include "platform/desktop/build_settings.h"
#include "scenes/host_scene.h"
#include "support/child_process.h"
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
    Resources::Overlay(archive, ContentPackage::kSceneList, ContentPackage::kSceneListLimits,
                       GameDocuments());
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

/// The median of each figure that the probe reports, from fresh copies of one profile.
class Starts {
 public:
  Starts(const fs::path& profile, fs::path data) : profile_(profile), data_(std::move(data)) {}

  /// The first start, which fetches the package, and one that finds it kept.
  void Measure() {
    const TempFolder copy;
    fs::copy(profile_, copy.path(), fs::copy_options::recursive);
    for (const char* start : {"first", "later"}) Measure(copy.path(), start);
  }

  double operator()(const std::string& name) const { return Median(values_.at(name)); }

 private:
  void Measure(const fs::path& profile, const std::string& start) {
    std::vector<std::string> command{"SDL_RENDER_VSYNC=0",
                                     "vblank_mode=0",
                                     "SDL_AUDIODRIVER=dummy",
                                     fs::read_symlink("/proc/self/exe"),
                                     "--probe",
                                     "start",
                                     profile,
                                     data_};
    const double begun = Now();
    ChildProcess program(std::move(command));
    if (program.Wait() != 0) throw std::runtime_error("a start failed: " + program.Errors());
    // A refused package would make the figures those of a start without one.
    if (program.Errors().find("is refused") != std::string::npos) {
      throw std::runtime_error("the package was refused: " + program.Errors());
    }
    std::istringstream lines(program.Output());
    std::string name;
    for (double value = 0; lines >> name >> value;) {
      if (name == "readyAt") values_[start + "Seconds"].push_back((value - begun) / 1000);
      if (name == "peak") values_[start + "MB"].push_back(value);
    }
  }

  fs::path profile_;
  fs::path data_;
  std::map<std::string, std::vector<double>> values_;
};

/// Starts of the game with the largest package that every limit lets through, against starts
/// without one, by turns, each in a fresh process. "extraMB" should stay under 300 and
/// "extraSeconds" under 3, at the first start and at those after it.
void StartWithTheLargestPackageWithinTheLimits(benchmark::State& state) {
  std::optional<VirtualDisplay> display;
  if (!std::getenv("DISPLAY")) setenv("DISPLAY", display.emplace().name().c_str(), 1);
  const TempFolder folder;
  const fs::path profile = folder.path() / "profile";
  PrepareProfile(profile, folder.path() / "picture.png");
  const fs::path none = folder.path() / "none";
  const fs::path largest = folder.path() / "largest";
  fs::create_directories(none);
  const std::size_t package = WriteLargestPackage(largest);

  Starts without(profile, none);
  Starts with(profile, largest);
  for ([[maybe_unused]] auto turn : state) {
    without.Measure();
    with.Measure();
  }
  for (const char* start : {"first", "later"}) {
    const std::string at = start;
    state.counters[at + "ExtraMB"] = with(at + "MB") - without(at + "MB");
    state.counters[at + "ExtraSeconds"] = with(at + "Seconds") - without(at + "Seconds");
  }
  state.counters["packageMB"] = static_cast<double>(package) / 1e6;
}
BENCHMARK(StartWithTheLargestPackageWithinTheLimits)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace yarl
