/*
 * Runs the game's probes and a bare window program in child processes, gathers the names and
 * numbers they print, and sets medians beside fixed bars. SpeedTable gives the order:
 * CompareWithBareWindow fills bare_, which TakeTours needs for its peak memory, so the two cannot
 * be swapped. Row judges a figure and feeds allHold_, the answer of the whole run, while Line
 * prints without judging. A child that fails throws and ends the table there.
 */
#include "bench/speed_table.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "bench/meters.h"
#include "bench/probes.h"
#include "support/child_process.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 7;
constexpr int kTours = 3;
/// In megabytes: what the allocator's comings and goings can account for.
constexpr double kFlat = 5;

/// What the runs of one program reported.
class Figures {
 public:
  /// Runs it once more, in a fresh process that does not wait for the screen's refresh.
  void Measure(std::vector<std::string> command) {
    command.insert(command.begin(),
                   {"SDL_RENDER_VSYNC=0", "vblank_mode=0", "SDL_AUDIODRIVER=dummy"});
    // Taken before the process exists, so that "launch" includes the cost of creating it. The
    // "readyAt" of a probe has to be on the same clock as Now().
    const double start = Now();
    ChildProcess program(std::move(command));
    if (program.Wait() != 0) throw std::runtime_error("a probe failed: " + program.Errors());
    std::istringstream lines(program.Output());
    std::string name;
    // Reads pairs of a name and a number until one fails to parse, which ends the loop and drops
    // the rest. With start at 1000, a line "readyAt 1850" adds 850 to "launch" and 1850 to
    // "readyAt".
    for (double value = 0; lines >> name >> value;) {
      if (name == "readyAt") values_["launch"].push_back(value - start);
      values_[name].push_back(value);
    }
  }

  // Throws std::out_of_range for a name that no run has reported.
  double operator[](const std::string& name) const { return Median(values_.at(name)); }

 private:
  std::map<std::string, std::vector<double>> values_;
};

class SpeedTable {
 public:
  bool Print() {
    PrepareProfile(profile_, picture_);
    fmt::print("Medians of {} rounds, the game and the bare window by turns.\n\n", kRounds);
    Line("figure", "measured", "bar", "");
    CompareWithBareWindow();
    TakeTours();
    Endure();
    Count();
    return allHold_;
  }

 private:
  void CompareWithBareWindow() {
    Figures fight;
    for (int round = 0; round < kRounds; ++round) {
      bare_.Measure({BARE_PROGRAM, picture_});
      Probe(fight, "fight");
    }
    // Judges by the product: 12 ms against a bare 4 ms with a bar of 4 holds, since 12 <= 16, and
    // prints as 3.0 x. Both programs must also report the name with "Work" added, as Measure
    // derives "launch" alone.
    const auto compare = [&](const char* title, const std::string& name, double most) {
      const auto ratio = [&](const std::string& of) {
        return fmt::format("{:.1f} x ({:.1f} / {:.1f} ms)", fight[of] / bare_[of], fight[of],
                           bare_[of]);
      };
      Row(title, ratio(name), fmt::format("at most {} x", most), fight[name] <= most * bare_[name]);
      Line("  in processor time", ratio(name + "Work"), "", "");
    };
    compare("a frame of a fight", "frame", 4);
    compare("launch to the first playable frame", "launch", 3);
  }

  void TakeTours() {
    Figures tour;
    for (int round = 0; round < kTours; ++round) Probe(tour, "tour");
    for (const char* step :
         {"hud/market", "hud/rating", "hud/settings", "woodHut/info", "hud/map", "zoom"}) {
      Line(fmt::format("longest frame: {}", step), fmt::format("{:.0f} ms", tour[step]), "", "");
    }
    // bare_ still has the peaks of the earlier rounds. A tour at 180 MB against 95 gives +85,
    // which holds.
    const double more = tour["peak"] - bare_["peak"];
    Row("peak memory",
        fmt::format("{:+.0f} MB ({:.0f} / {:.0f})", more, tour["peak"], bare_["peak"]),
        "at most +100 MB", more <= 100);
  }

  void Endure() {
    const auto growth = [this](const char* title, const Figures& run) {
      const double more = run["late"] - run["early"];
      Row(title, fmt::format("{:+.1f} MB", more), fmt::format("at most +{} MB", kFlat),
          more <= kFlat);
    };
    const Figures hours = Probe("hours");
    growth("memory, game hour 1 to 8", hours);
    growth("memory, scene reload 5 to 50", Probe("reloads"));
    Row("stepped play without drawing",
        fmt::format("{:.0f} x ({} raids)", hours["pace"], hours["raids"]), "at least 300 x",
        hours["pace"] >= 300);
  }

  void Count() {
    const Figures counts = Probe("counts");
    const auto count = [&](const char* name) { return fmt::format("{}", counts[name]); };
    Row("texts made anew in still frames", count("textWork"), "0", counts["textWork"] == 0);
    Row("file writes of a save pass", count("writes"), "1", counts["writes"] == 1);
    Line("  of the local leaderboard", count("boardWrites"), "", "");
  }

  // A fresh copy for each run keeps what one run saves from reaching the next. It must last until
  // Measure returns, after the child has ended. The link leads to the running executable, so the
  // probe is this same program started again.
  void Probe(Figures& figures, const std::string& name) const {
    const TempFolder copy;
    fs::copy(profile_, copy.path(), fs::copy_options::recursive);
    figures.Measure({fs::read_symlink("/proc/self/exe"), "--probe", name, copy.path()});
  }

  Figures Probe(const std::string& name) const {
    Figures figures;
    Probe(figures, name);
    return figures;
  }

  void Row(std::string_view figure, std::string_view measured, std::string_view bar, bool holds) {
    Line(figure, measured, bar, holds ? "holds" : "MISSES");
    allHold_ = allHold_ && holds;
  }

  static void Line(std::string_view figure, std::string_view measured, std::string_view bar,
                   std::string_view verdict) {
    fmt::print("{:<37}{:<29}{:<17}{}\n", figure, measured, bar, verdict);
    std::fflush(stdout);
  }

  // Declared before the two paths, whose initialisers read it.
  TempFolder folder_;
  fs::path profile_ = folder_.path() / "profile";
  fs::path picture_ = folder_.path() / "picture.png";
  Figures bare_;
  bool allHold_ = true;
};

}  // namespace

bool PrintSpeedTable() {
  // Declared outside the branch, so that a virtual display lives until the table is done.
  std::optional<VirtualDisplay> display;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("DISPLAY", display.emplace().name().c_str(), 1);
  }
  return SpeedTable().Print();
}

}  // namespace yarl
