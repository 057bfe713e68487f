/*
 * Runs other programs with their streams in files of a temporary folder, so that no pipe can fill
 * up and stall them, and output can be read while they run. The constructor starts the program,
 * and Reap alone collects its status. VirtualDisplay builds on this: it starts Xvfb, learns the
 * display's number from its output and passes it to each xdotool run.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace yarl {

ChildProcess::ChildProcess(std::vector<std::string> command, std::string_view input) {
  // As `env` is what gets started, an unknown program shows as its exit status 127 and not as an
  // exception here.
  command.insert(command.begin(), "env");
  // The extra slot stays null and ends the list for posix_spawnp. The others point into `command`,
  // which must not change before the call.
  std::vector<char*> words(command.size() + 1);
  std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });

  streams_.Write("in", input);
  const FileDescriptor in(streams_.path() / "in", O_RDONLY);
  const FileDescriptor out(streams_.path() / "out", O_WRONLY | O_CREAT);
  const FileDescriptor errors(streams_.path() / "errors", O_WRONLY | O_CREAT);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.number(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.number(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.number(), STDERR_FILENO);
  const int error = posix_spawnp(&id_, words.front(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start a program");
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  if (!Eventually([this] { return HasEnded(); })) Signal(SIGKILL);
  Reap(0);
}

void ChildProcess::Signal(int signal) const {
  // Once the program is reaped, its id may belong to another process.
  if (!status_) kill(id_, signal);
}

bool ChildProcess::HasEnded() {
  Reap(WNOHANG);
  return status_.has_value();
}

int ChildProcess::Wait() {
  Reap(0);
  return status_.value();
}

std::string ChildProcess::Output() const { return ReadFile(streams_.path() / "out"); }

std::string ChildProcess::Errors() const { return ReadFile(streams_.path() / "errors"); }

void ChildProcess::Reap(int flags) {
  // With WNOHANG, waitpid answers 0 while the program runs, and the status stays empty. A child
  // can be reaped only once, so a known status is kept. An end by signal 9 gives 128 + 9 = 137.
  if (int status = 0; !status_ && waitpid(id_, &status, flags) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
}

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", "-noreset"}) {
  // Xvfb writes its display number once it is ready, and the newline shows that the number is
  // complete.
  Eventually([this] { return server_.Output().ends_with('\n') || server_.HasEnded(); });
  if (server_.Output().empty()) throw std::runtime_error("no Xvfb: " + server_.Errors());
  name_ = std::string(":").append(Trim(server_.Output()));
}

bool VirtualDisplay::Do(std::string_view actions) const {
  std::vector<std::string> command{"DISPLAY=" + name_, "xdotool"};
  for (const std::string_view word : Split(actions, ' ')) command.emplace_back(word);
  return ChildProcess(command).Wait() == 0;
}

}  // namespace yarl
