/*
 * Plays one campaign with a driven game and turns the report into console output and an exit
 * status, so a script can tell a finished campaign from one that was not.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "pace/bot.h"
#include "platform/desktop/command_line.h"
#include "playtest/arguments.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace yarl {
namespace {

int Run(int argc, const char* const* argv) {
  // Declared before the game so that it is destroyed after it: the driver's destructor still quits
  // a running game on this profile.
  const TempFolder profile;
  Driver game;
  CommandLine commandLine("pace",
                          "Plays a whole campaign without videos, and prints how it went. The "
                          "profile is a temporary one, unless --profile names a new folder.");
  Arguments::AddSeedSetting(commandLine, game.seed);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  game.options = commandLine.options();
  // Naming the default profile explicitly counts as naming none.
  if (game.options.profile == Options::Defaults().profile) game.options.profile = profile.path();

  const PaceReport report = PlayCampaign(game);
  fmt::print("{}\nfinal state: {}\n", report.ToText(), game.State().dump());
  return report.finished ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace yarl

int main(int argc, char** argv) {
  return yarl::ExitStatusOf([&] { return yarl::Run(argc, argv); });
}
