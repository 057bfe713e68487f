#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace yarl {

/// Another program, with its output kept. It is ended if it outlives this object.
class ChildProcess {
 public:
  /// `command` may begin with what `env` takes, such as "NAME=value" or "--unset=NAME".
  explicit ChildProcess(std::vector<std::string> command, std::string_view input = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void Signal(int signal) const;
  bool HasEnded();
  /// The exit status; 128 and its number if a signal ended the program.
  int Wait();

  std::string Output() const;
  std::string Errors() const;

 private:
  void Reap(int flags);

  TempFolder streams_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

/// Tries again and again, for so long that only a fault makes it give up.
bool Eventually(const std::function<bool()>& condition);

/// An X server without a screen, and a hand on its mouse and keyboard.
class VirtualDisplay {
 public:
  VirtualDisplay();

  /// The value of DISPLAY.
  const std::string& name() const { return name_; }
  /// Runs xdotool with the words of `actions`, and answers whether it succeeded.
  bool Do(std::string_view actions) const;

 private:
  ChildProcess server_;
  std::string name_;
};

}  // namespace yarl
