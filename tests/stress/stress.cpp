/*
 * Sets how much a stress test does and on which rolls. STRESS_ROUND feeds both, the count through
 * Amount and the seed through the Dice constructor. Repeat runs the turns and hands their number
 * to Tally.
 */
#include "stress/stress.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace yarl::Stress {

int Round() {
  const char* round = std::getenv("STRESS_ROUND");
  return round ? ParseNumber<int>(round).value() : 0;
}

int Amount(int shortCut, int full) {
  // Rounds up, so that the rounds together reach the full amount: 50 gives 69 / 20 = 3 a round.
  return Round() == 0 ? shortCut : (full + kRounds - 1) / kRounds;
}

void Repeat(std::string_view what, int times, const std::function<void()>& work) {
  constexpr unsigned kSecondsOfAHang = 180;
  int done = 0;
  for (; done < times && !testing::Test::HasFailure(); ++done) {
    SCOPED_TRACE(fmt::format("{}: turn {} of round {}", what, done, Round()));
    // Set anew each turn, so the limit holds for one turn and not for their sum.
    alarm(kSecondsOfAHang);
    EXPECT_NO_THROW(work());
  }
  alarm(0);
  Tally(what, done);
}

void Tally(std::string_view what, int count) {
  fmt::print("tally\t{}\t{}\n", what, count);
  std::fflush(stdout);
}

Files ReadFolder(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename()] = ReadFile(entry);
  }
  return files;
}

Dice::Dice() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = fmt::format("{} {}", test->name(), Round());
  std::seed_seq seeds(name.begin(), name.end());
  engine_.seed(seeds);
}

}  // namespace yarl::Stress
