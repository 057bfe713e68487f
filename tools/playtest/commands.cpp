/*
 * Runs a script against a driven game, one line at a time. Each line is split into a name and the
 * rest, looked up in a table and run by a small function that checks its arguments and calls the
 * driver or the monkey. Exceptions thrown on the way become a failed answer, so the script goes on
 * after a bad command. The answer object belongs to one line, while the outcome, the driver and
 * the monkey are shared by the whole script.
 */
#include "playtest/commands.h"

#include <cmath>
#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "playtest/arguments.h"
#include "playtest/monkey.h"

namespace yarl::Commands {
namespace {

constexpr float kLongestWait = 1e7;
constexpr float kStrongestPinch = 100;
// So that a picture taken right after a tap shows the window it opened, not a ghost of it.
constexpr int kFramesToFade = 6;

/// What a command works with.
struct Call {
  Driver& driver;
  Monkey& monkey;
  Outcome& outcome;
  /// The rest of the line after the name and one space.
  std::string_view rawArguments;
  // Most commands read this trimmed form. Both views point into the line being read, so a call
  // must not outlive it.
  std::string_view arguments = Trim(rawArguments);
  Json answer = {{"ok", true}};
};

struct Command {
  std::string_view name;
  /// Empty for a command that takes none.
  std::string_view arguments;
  std::string_view help;
  void (*run)(Call& call);
};

void Wait(Call& call) { call.driver.Wait(Arguments::Number(call.arguments, 0, kLongestWait)); }

void Tap(Call& call) {
  call.driver.Tap(Arguments::Word(call.arguments, "a path"));
  call.driver.Step(kFramesToFade);
}

void Slide(Call& call) {
  // The path may itself contain spaces, so the split is at the last one: "Menu/Sound bar 0.5"
  // gives "Menu/Sound bar" and "0.5". With no space at all, npos + 1 wraps to 0, the path is empty
  // and is refused.
  const std::size_t last = call.arguments.rfind(' ') + 1;
  const auto path = Arguments::Word(Trim(call.arguments.substr(0, last)), "a path and a fraction");
  call.driver.Slide(path, Arguments::Number(call.arguments.substr(last), 0, 1));
}

void Touch(Call& call) { call.driver.Touch(Arguments::Points(call.arguments, 1).front()); }

void Drag(Call& call) {
  const auto ends = Arguments::Points(call.arguments, 2);
  call.driver.Drag(ends.front(), ends.back());
}

void Pinch(Call& call) {
  // The factor lies between 0.01 and 100, so zero and negative factors never reach the driver.
  call.driver.Pinch(Arguments::Number(call.arguments, 1 / kStrongestPinch, kStrongestPinch));
}

// Takes the untrimmed text, since spaces at either end are part of what is typed.
void Type(Call& call) { call.driver.Type(std::string(call.rawArguments)); }

void Press(Call& call) { call.driver.Press(Arguments::KeyName(call.arguments)); }

void Follow(Call& call) {
  std::optional<int> taps;
  // Without a number the count stays unset, which the driver takes as "to the end of the
  // tutorial"; "0" means no taps.
  if (!call.arguments.empty()) taps = Arguments::Count(call.arguments);
  call.answer["taps"] = call.driver.Follow(taps);
  call.driver.Step(kFramesToFade);
}

void RunMonkey(Call& call) { call.monkey.Play(Arguments::Count(call.arguments)); }

void Shot(Call& call) { call.driver.Shot(Arguments::Word(call.arguments, "a file name")); }

Json Describe(const ScreenItem& item) {
  const auto& [origin, size] = item.rect;
  Json described{
      {"path", item.path},
      {"rect",
       {std::lround(origin.x), std::lround(origin.y), std::lround(size.x), std::lround(size.y)}},
      {"text", item.text},
      {"tappable", item.tappable}};
  // The size and the flags below appear only when they apply, so a reader must take a missing flag
  // as false.
  if (!item.text.empty()) described["textSize"] = std::lround(item.textSize);
  if (item.overflows) described["overflows"] = true;
  if (item.cut) described["cut"] = true;
  if (item.covered) described["covered"] = true;
  return described;
}

void Screen(Call& call) {
  Json& items = call.answer["items"] = Json::array();
  for (const ScreenItem& item : call.driver.Screen()) items.push_back(Describe(item));
}

// Merges the state's keys into the top level of the answer, beside "ok"; a state key of the same
// name would replace it.
void State(Call& call) { call.answer.update(call.driver.State()); }

constexpr Command kCommands[] = {
    {"wait", "SECONDS", "Steps frames", &Wait},
    {"tap", "PATH", "Touches an object; fails if it is hidden, inert or covered", &Tap},
    {"slide", "PATH FRACTION", "Drags a slider's handle", &Slide},
    {"touch", "X Y", "Touches a pixel, counted from the top left", &Touch},
    {"drag", "X1 Y1 X2 Y2", "Drags one finger", &Drag},
    {"pinch", "FACTOR", "Spreads or closes two fingers", &Pinch},
    {"type", "TEXT", "Types the rest of the line", &Type},
    {"key", "NAME", "Presses return, back, backquote or an editing key", &Press},
    {"follow", "[N]", "Taps where the tutorial's arrow points, N times or to the end", &Follow},
    {"monkey", "N", "Makes N random touches, drags, key presses and waits", &RunMonkey},
    {"pause", "", "Sends the game to the background", [](Call& call) { call.driver.Pause(); }},
    {"resume", "", "Brings it back", [](Call& call) { call.driver.Resume(); }},
    {"quit", "", "Ends the game cleanly", [](Call& call) { call.driver.Quit(); }},
    {"kill", "", "Leaves at once, running no hook", [](Call& call) { call.outcome.killed = true; }},
    {"shot", "FILE", "Saves the screen as a PNG", &Shot},
    {"screen", "", "Lists every visible text and tappable object", &Screen},
    {"state", "", "Gives the scene, windows, stock, huts, neighbours and camera", &State},
};

void Execute(std::string_view name, Call& call) {
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) {
    throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
  }
  if (command->arguments.empty()) Arguments::None(call.arguments);
  command->run(call);
  // A game that ends with status 0, as after "quit", is a success; any other status turns the
  // command into a failure even though it returned normally.
  if (!call.driver.IsRunning() && call.driver.exitStatus() != 0) {
    throw std::runtime_error("the game ended on an error");
  }
}

// The call is taken by value, but its outcome is a reference, so a failure noted here reaches the
// caller.
Json Answer(std::string_view name, Call call) {
  try {
    Execute(name, call);
  } catch (const std::exception& failure) {
    call.outcome.failed = true;
    // Replaces the whole answer, so nothing that the command had filled in before failing is left.
    call.answer = {{"ok", false}, {"error", failure.what()}};
  }
  // Read after the catch, so that a failed command reports its logged exceptions as well. These
  // alone do not make the outcome a failure.
  if (const auto logged = call.driver.TakeLog(LogType::Exception); !logged.empty()) {
    call.answer["exceptions"] = logged;
  }
  return call.answer;
}

/// The command's name, and what follows it.
std::pair<std::string_view, std::string_view> SplitLine(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  // On a blank line the search gives npos; the minimum turns that into removing everything, which
  // leaves an empty name.
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  const std::size_t gap = line.find_first_of(" \t");
  // Only one separator is dropped, so "type  hi" with two spaces types " hi".
  return {line.substr(0, gap), gap == std::string_view::npos ? "" : line.substr(gap + 1)};
}

}  // namespace

std::string Help() {
  std::string help;
  for (const Command& command : kCommands) {
    help += fmt::format("\n  {:<22}{}", fmt::format("{} {}", command.name, command.arguments),
                        command.help);
  }
  return help;
}

Outcome Run(Driver& driver, std::istream& script, std::ostream& answers) {
  Outcome outcome;
  Monkey monkey(driver);
  for (std::string line; std::getline(script, line);) {
    const auto [name, arguments] = SplitLine(line);
    if (name.empty() || name.starts_with('#')) continue;
    // The flush lets a program at the other end read each answer before it sends the next line.
    answers << WriteJson(Answer(name, {driver, monkey, outcome, arguments})) << std::endl;
    // After "kill" the game is still running here; it is left untouched for the caller to end the
    // process.
    if (outcome.killed || !driver.IsRunning()) break;
  }
  return outcome;
}

}  // namespace yarl::Commands
