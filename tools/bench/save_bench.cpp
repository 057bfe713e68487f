#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/meters.h"
#include "bench/probes.h"
#include "engine/storage/key_value_file.h"
#include "engine/storage/stores.h"
#include "platform/desktop/build_settings.h"
#include "plugins/remoteconfig/blx_configs_handler.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

/// Each written as ten bytes: a letter of two, a quote of two, a control character of six. None is
/// ASCII, so that the text is scrambled as UTF-16.
constexpr std::string_view kCostlyUnit = "ø\"\x01";
constexpr std::size_t kCostlyUnitWritten = 10;
/// What an entry's key and punctuation add to its value, written.
constexpr std::size_t kEntryFrame = 34;
/// Left free, so that the game's own entries may change as it saves.
constexpr std::size_t kMargin = std::size_t{64} << 10U;

/// Fills the save with entries that no reader knows, as many as its count of values lets through,
/// and each of a text that grows as it is written, up to the size that the save may have. Answers
/// the size of the file.
std::uintmax_t FillSave(const fs::path& profile) {
  const fs::path path = profile / "saveData.txt";
  KeyValueFile save(path, BuildSettings::kSaveCodeword, FileStore::kLimits);
  std::size_t entries = 0;
  std::apply([&](const auto&... map) { entries = (map.size() + ...); }, save.maps);
  const std::size_t added = (FileStore::kLimits.entries - 5) / 3 - entries - 16;
  const std::size_t room = FileStore::kLimits.bytes - fs::file_size(path) - kMargin;
  const std::size_t written = room / added - kEntryFrame;
  std::string value;
  for (std::size_t i = 0; i < written / kCostlyUnitWritten; ++i) value += kCostlyUnit;
  value.append(written % kCostlyUnitWritten, 'a');
  for (std::size_t i = 0; i < added; ++i) save.Set(fmt::format("unknown{:05}", i), value);
  if (!save.Write()) throw std::runtime_error("the filled save cannot be written");
  return fs::file_size(path);
}

/// Keeps in the preferences the reply that grows the most as it is written, a valid one of 32 MiB,
/// each of its bytes a backslash but the few around them. Answers the size of the file.
std::uintmax_t FillPreferences(const fs::path& profile) {
  const fs::path path = profile / "preferences.json";
  KeyValueFile preferences(path, {}, Preferences::kLimits);
  constexpr std::string_view kOpen = R"({"offers":")";
  constexpr std::string_view kClose = R"("})";
  std::string reply(kOpen);
  // Pairs, each of which a string spells one backslash with.
  reply.append((kMostReplyBytes - kOpen.size() - kClose.size()) & ~std::size_t{1}, '\\');
  reply += kClose;
  preferences.Set(std::string(BLXconfigsHandler::kStoredConfigKey), reply);
  if (!preferences.Write()) throw std::runtime_error("the filled preferences cannot be written");
  return fs::file_size(path);
}

/// The medians of what the "save" probe reports, each run in a fresh process on a fresh copy.
class SaveRuns {
 public:
  explicit SaveRuns(fs::path profile) : profile_(std::move(profile)) {}

  void Measure() {
    const TempFolder copy;
    fs::copy(profile_, copy.path(), fs::copy_options::recursive);
    std::vector<std::string> command{"SDL_RENDER_VSYNC=0",
                                     "vblank_mode=0",
                                     "SDL_AUDIODRIVER=dummy",
                                     fs::read_symlink("/proc/self/exe"),
                                     "--probe",
                                     "save",
                                     copy.path()};
    const double begun = Now();
    ChildProcess program(std::move(command));
    if (program.Wait() != 0) throw std::runtime_error("a start failed: " + program.Errors());
    if (program.Errors().find("cannot be read") != std::string::npos) {
      throw std::runtime_error("the save was set aside: " + program.Errors());
    }
    std::istringstream lines(program.Output());
    std::string name;
    for (double value = 0; lines >> name >> value;) {
      values_[name].push_back(name == "readyAt" ? (value - begun) / 1000 : value);
    }
  }

  double operator()(const std::string& name) const { return Median(values_.at(name)); }

 private:
  fs::path profile_;
  std::map<std::string, std::vector<double>> values_;
};

/// Starts of the game on a save at its limit, and on preferences at theirs, against starts on a
/// plain profile, by turns, and the longest frame of the first periodic save after each. Each
/// "extraMB" should stay under 300, each "extraSeconds" under 3, and each "saveFrameMs" under 250.
void StartAndSaveAtTheLimits(benchmark::State& state) {
  std::optional<VirtualDisplay> display;
  if (!std::getenv("DISPLAY")) setenv("DISPLAY", display.emplace().name().c_str(), 1);
  const TempFolder folder;
  const fs::path plain = folder.path() / "plain";
  const fs::path full = folder.path() / "full";
  const fs::path kept = folder.path() / "kept";
  PrepareProfile(plain, folder.path() / "picture.png");
  fs::copy(plain, full, fs::copy_options::recursive);
  fs::copy(plain, kept, fs::copy_options::recursive);
  const std::uintmax_t save = FillSave(full);
  const std::uintmax_t preferences = FillPreferences(kept);

  SaveRuns without(plain);
  SaveRuns withSave(full);
  SaveRuns withPreferences(kept);
  for ([[maybe_unused]] auto turn : state) {
    without.Measure();
    withSave.Measure();
    withPreferences.Measure();
  }
  state.counters["plainSaveFrameMs"] = without("saveFrame");
  for (const auto& [name, runs, size] :
       {std::tuple{"save", &withSave, save},
        std::tuple{"preferences", &withPreferences, preferences}}) {
    const std::string at = name;
    state.counters[at + "ExtraMB"] = (*runs)("peak") - without("peak");
    state.counters[at + "ExtraSeconds"] = (*runs)("readyAt") - without("readyAt");
    state.counters[at + "SaveFrameMs"] = (*runs)("saveFrame");
    state.counters[at + "MB"] = static_cast<double>(size) / 1e6;
  }
}
BENCHMARK(StartAndSaveAtTheLimits)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace yarl
