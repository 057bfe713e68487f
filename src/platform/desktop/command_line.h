#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/options.h"

namespace CLI {
class App;
}

namespace yarl {

/// Reads the shared settings, and any that a program adds, and checks each.
class CommandLine {
 public:
  static constexpr int kUsageError = 2;

  /// Takes a setting's value, or throws `std::invalid_argument` to say what is wrong with it.
  using Reader = std::function<void(const std::string& value)>;

  CommandLine(const std::string& program, const std::string& description);
  ~CommandLine();

  /// A name without dashes is an argument known by its position.
  void Add(const std::string& name, const std::string& valueName, const std::string& help,
           Reader read);

  /// Gives an exit status when the program is to end: it has printed the help, the version, or
  /// what is wrong and the usage.
  std::optional<int> Parse(int argc, const char* const* argv);

  const Options& options() const { return options_; }

 private:
  std::unique_ptr<CLI::App> parser_;
  Options options_ = Options::Defaults();
};

}  // namespace yarl
