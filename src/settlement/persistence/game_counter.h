#pragma once

#include <map>
#include <string>

namespace yarl {

/// Named counts that last for the run.
class GameCounter {
 public:
  static GameCounter& Instance();

  /// 0 for a count that was never set.
  int Get(const std::string& key) const;
  void Set(const std::string& key, int value);
  /// Begins a new count. Throws `std::invalid_argument` when the key is taken.
  void SetCounter(const std::string& key, int start);

 private:
  std::map<std::string, int> counts_;
};

}  // namespace yarl
