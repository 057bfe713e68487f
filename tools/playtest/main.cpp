/*
 * Runs the playtest driver from the command line. The arguments fill in a Driver, the game is
 * launched, and commands from a script or standard input are carried out with their answers on
 * standard output. A failed command decides the exit status; otherwise the game's own status does.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/desktop/command_line.h"
#include "playtest/arguments.h"
#include "playtest/commands.h"

namespace yarl {
namespace {

void Open(std::ifstream& script, const std::string& file) {
  // On some platforms a directory opens as a stream and fails only on reading. Leaving the stream
  // closed makes the check below refuse it at once.
  if (!std::filesystem::is_directory(file)) script.open(file);
  if (!script.is_open()) throw std::invalid_argument(fmt::format("cannot read \"{}\"", file));
}

void AddSettings(CommandLine& commandLine, Driver& driver, std::ifstream& script) {
  Arguments::AddSeedSetting(commandLine, driver.seed);
  commandLine.Add("--now", "TIME", "The local time at launch, like 2026-03-31T23:00:00",
                  [&](const auto& value) { driver.launchTime = Arguments::Moment(value); });
  commandLine.Add("script", "FILE", "The commands (default: standard input)",
                  [&](const auto& file) { Open(script, file); });
}

int Run(int argc, const char* const* argv) {
  Driver driver;
  std::ifstream script;
  CommandLine commandLine("playtest",
                          "Runs the game without a window, and answers each command with a line "
                          "of JSON.\n\nCommands:" +
                              Commands::Help() + '\n');
  AddSettings(commandLine, driver, script);
  // A status from the parser ends the program here, before any game is launched.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  driver.options = commandLine.options();

  driver.Launch();
  const auto [failed, killed] =
      Commands::Run(driver, script.is_open() ? script : std::cin, std::cout);
  // _Exit runs no destructors and Quit is passed over, so a killed game gets no orderly end.
  if (killed) std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
  driver.Quit();
  return failed ? EXIT_FAILURE : driver.exitStatus();
}

}  // namespace
}  // namespace yarl

int main(int argc, char** argv) {
  return yarl::ExitStatusOf([&] { return yarl::Run(argc, argv); });
}
