/*
 * Turns program arguments into checked options. The constructor registers the shared settings, and
 * a program may add its own before it calls Parse. Each setting has a reader that converts its
 * text or throws, and Add turns that throw into a parser error that names the setting. Parse
 * prints any failure and gives an exit status, or none when the program may go on.
 */
#include "platform/desktop/command_line.h"

#include <stdexcept>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "engine/core/strings.h"
#include "platform/curl/web_address.h"
#include "platform/desktop/build_settings.h"
#include "platform/desktop/languages.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;
/// Of the longer side to the shorter. A far taller screen would leave some of the tutorial's
/// buttons beside the view, and on a far wider one even the widest view of the map is too low for a
/// raid.
constexpr double kMostStretched = 2.5;

void Require(bool holds, const std::string& value, std::string_view expected) {
  if (!holds) throw std::invalid_argument(fmt::format("\"{}\" is not {}", value, expected));
}

fs::path ReadFolder(const std::string& value) {
  // With an error code, a path that cannot be examined counts as no folder instead of throwing a
  // filesystem error, which Add does not catch.
  std::error_code ignored;
  Require(fs::is_directory(value, ignored), value, "a folder");
  return value;
}

fs::path ReadProfile(const std::string& value) {
  std::error_code ignored;
  // A profile may not exist yet, but whatever does exist there must be a folder. An empty value
  // goes to ReadFolder to be refused.
  return value.empty() || fs::exists(value, ignored) ? ReadFolder(value) : fs::path(value);
}

glm::ivec2 ReadSize(const std::string& value) {
  const auto sides = Split(value, 'x');
  // An unreadable number becomes 0, which is below the shortest side and so fails the check. For
  // the stretch, 1280x720 passes as 1280 is at most 1800, while 2000x700 fails as 2000 exceeds
  // 1750.
  const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0),
                        ParseNumber<int>(sides.back()).value_or(0));
  const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
  Require(
      sides.size() == 2 && fits(size.x) && fits(size.y) && size.y <= kMostStretched * size.x &&
          size.x <= kMostStretched * size.y,
      value,
      fmt::format("a size like 1280x720 with sides of {} to {}, the longer at most {} times the "
                  "shorter",
                  kShortestSide, kLongestSide, kMostStretched));
  return size;
}

SystemLanguage ReadLanguage(const std::string& value) {
  const auto language = ParseLanguage(value);
  // A well-formed code that is not listed passes as Unknown.
  Require(language.has_value(), value, "a language code like en, de or ru");
  return language.value();
}

std::string ReadDatabaseRoot(const std::string& value) {
  const auto address = WebAddress::Parse(value);
  Require(address && (address->secure || address->loopback), value,
          "an https address, nor an http one on this machine");
  // Paths are appended to the root, and after a "?" or "#" they would no longer be part of the
  // path.
  Require(value.find_first_of("?#") == std::string::npos, value, "a root: it has a query");
  return value;
}

std::string DescribeFailure(const CLI::App* parser, const CLI::Error& error) {
  return fmt::format("{}: {}\n\n{}", parser->get_name(), error.what(), parser->help());
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<CLI::App>(description, program)) {
  parser_->set_version_flag("--version", fmt::format("{} {}", program, BuildSettings::kVersion));
  parser_->failure_message(&DescribeFailure);
  // These readers hold the address of this object, which therefore must stay in place while the
  // parser lives.
  Add("--profile", "DIR", "The private data folder (default: in the XDG data home)",
      [this](const auto& value) { options_.profile = ReadProfile(value); });
  Add("--data", "DIR", "Files here take the place of those at the same path under data/",
      [this](const auto& value) { options_.data = ReadFolder(value); });
  Add("--size", "WxH", "The screen in pixels (default: 1280x720)",
      [this](const auto& value) { options_.size = ReadSize(value); });
  Add("--lang", "CODE", "The device language (default: the locale's)",
      [this](const auto& value) { options_.language = ReadLanguage(value); });
  Add("--leaderboard", "URL", "The database root: https, or http on loopback",
      [this](const auto& value) { options_.leaderboardUrl = ReadDatabaseRoot(value); });
  parser_->add_flag("--verbose", options_.verbose, "Also print plain log lines");
}

CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& valueName,
                      const std::string& help, Reader read) {
  const auto take = [name, read = std::move(read)](const std::string& value) {
    try {
      read(value);
    } catch (const std::invalid_argument& fault) {
      throw CLI::ValidationError(name, fault.what());
    }
  };
  // When a setting is repeated, the last value wins.
  parser_->add_option_function<std::string>(name, take, help)->type_name(valueName)->take_last();
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
  try {
    parser_->parse(argc, argv);
    // Checked after parsing, so that --profile can fill the gap and --help works without it.
    if (options_.profile.empty()) throw CLI::ValidationError("HOME is not set, so give --profile");
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // Help and version also arrive as errors, with code 0; every other code becomes the one usage
    // status.
    return parser_->exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
  }
}

}  // namespace yarl
