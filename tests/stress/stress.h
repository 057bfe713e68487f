#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>

/// Left alone, each test of this suite runs a short cut. With STRESS_ROUND set to a number it runs
/// one round's share of the full amount, on dice of that round's own; see scripts/stress.sh.
namespace yarl::Stress {

inline constexpr int kRounds = 20;

/// 0 for the short cut.
int Round();
int Amount(int shortCut, int full);

/// Does `work` that often, or until the test has failed, and prints how often that was. A turn that
/// hangs ends the process with SIGALRM.
void Repeat(std::string_view what, int times, const std::function<void()>& work);
/// Prints a line that the script adds to its totals.
void Tally(std::string_view what, int count);

/// The contents of a folder's own files, by name.
using Files = std::map<std::string, std::string>;
Files ReadFolder(const std::filesystem::path& folder);

/// Rolls that depend on the round and the running test's name alone, so that a find replays.
class Dice {
 public:
  Dice();

  std::size_t Roll(std::size_t sides) { return engine_() % sides; }
  bool OneIn(std::size_t sides) { return Roll(sides) == 0; }
  const auto& Pick(const auto& items) {
    return *std::next(std::begin(items), Roll(std::size(items)));
  }
  std::uint64_t Seed() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace yarl::Stress
