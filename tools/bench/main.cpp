/*
 * Picks one mode from the command line and turns its result, or an exception, into the exit code,
 * which the start benchmark checks when it runs this same program as a child with --probe.
 */
#include <cstdlib>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/largest_package.h"
#include "bench/probes.h"
#include "bench/speed_table.h"
#include "playtest/reskin.h"

namespace yarl {
namespace {

void PrintUsage() {
  fmt::print(
      "bench                       the game against a bare window, beside its bars\n"
      "bench --probe NAME PROFILE [DATA]\n"
      "                            one part of that, to run under a profiler\n"
      "bench --largest-package DATA\n"
      "                            a data folder with the largest package that the limits take\n"
      "bench --reskin DATA         a data folder with every picture at twice its sides\n"
      "bench --benchmark_filter=.  the benchmarks of single operations\n");
}

bool Run(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (words.empty()) return PrintSpeedTable();
  // The word count must fit as well: "--probe fight" has only two words, so it falls through to
  // the benchmark library and is reported there as unrecognized.
  if ((words.size() == 3 || words.size() == 4) && words[0] == "--probe") {
    RunProbe(words[1], words[2], words.size() == 4 ? words[3] : std::string_view());
    return true;
  }
  if (words.size() == 2 && words[0] == "--largest-package") {
    WriteLargestPackage(words[1]);
    return true;
  }
  if (words.size() == 2 && words[0] == "--reskin") {
    WriteReskin(words[1], 2);
    return true;
  }
  benchmark::Initialize(&argc, argv, PrintUsage);
  // Initialize has taken its own flags out of argv, so anything left fails the run. So does a
  // filter that matches no benchmark, as the count is then 0.
  return !benchmark::ReportUnrecognizedArguments(argc, argv) &&
         benchmark::RunSpecifiedBenchmarks() > 0;
}

}  // namespace
}  // namespace yarl

int main(int argc, char** argv) {
  try {
    return yarl::Run(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
