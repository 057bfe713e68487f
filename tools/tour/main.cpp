/*
 * Takes the pictures of the tour for one handset. Run checks the arguments and finds the handset
 * by its exact name; TakePictures then walks the tour with a callback that numbers each stop and
 * saves those that match the pattern.
 */
#include <algorithm>
#include <cstdlib>
#include <regex>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/desktop/command_line.h"
#include "tour/tour.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

int Usage() {
  fmt::print(stderr,
             "Usage: screenshots FOLDER HANDSET [STOPS]\n"
             "Saves a picture of every screen, or of those whose names hold the pattern STOPS.\n"
             "Without arguments, lists the handsets.\n");
  return CommandLine::kUsageError;
}

/// The pictures are numbered in the order of the tour, in a folder for each group of stops.
void TakePictures(const Tour::Handset& handset, const fs::path& folder, const std::regex& wanted) {
  int number = 0;
  const auto shoot = [&](Driver& game, const std::string& stop) {
    // Counted before the pattern is tried, so a stop keeps its number when only some pictures are
    // taken.
    ++number;
    if (!std::regex_search(stop, wanted)) return;
    // The group is what stands before the first dash: "huts-new-look" goes into the folder "huts".
    // A name without a dash is its own group.
    const fs::path group = folder / stop.substr(0, stop.find('-'));
    create_directories(group);
    game.Shot(group / fmt::format("{:03}-{}.png", number, stop));
  };
  // The games' profiles live inside the picture folder during the walk, and are removed after it.
  const fs::path profiles = folder / ".profiles";
  Tour::Walk(handset, profiles, shoot);
  remove_all(profiles);
}

int Run(const std::vector<std::string>& arguments) {
  const auto handsets = Tour::Handsets();
  if (arguments.empty()) {
    for (const auto& handset : handsets) fmt::print("{}\n", handset.Name());
    return EXIT_SUCCESS;
  }
  if (arguments.size() < 2 || arguments.size() > 3) return Usage();
  const auto handset = std::ranges::find(handsets, arguments[1], &Tour::Handset::Name);
  if (handset == handsets.end()) return Usage();
  TakePictures(*handset, arguments[0], std::regex(arguments.size() == 3 ? arguments[2] : ""));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace yarl

int main(int argc, char** argv) {
  return yarl::ExitStatusOf([&] { return yarl::Run({argv + 1, argv + argc}); });
}
