/*
 * Keeps a map of named integers behind one shared instance, with separate ways to read, overwrite
 * and first create a count.
 */
#include "settlement/persistence/game_counter.h"

#include <stdexcept>

#include "engine/core/per_run.h"

namespace yarl {
namespace {

PerRun<GameCounter> instance;

}  // namespace

GameCounter& GameCounter::Instance() { return *instance; }

int GameCounter::Get(const std::string& key) const {
  const auto found = counts_.find(key);
  return found == counts_.end() ? 0 : found->second;
}

void GameCounter::Set(const std::string& key, int value) { counts_[key] = value; }

void GameCounter::SetCounter(const std::string& key, int start) {
  // `emplace` leaves an existing count as it was, so a refused start loses nothing.
  if (!counts_.emplace(key, start).second) {
    throw std::invalid_argument("the counter \"" + key + "\" exists already");
  }
}

}  // namespace yarl
