/*
 * Hands out sound inputs: shipped files read from the build's data folder, and a leaderboard of
 * three records, one with a Cyrillic name so that multi-byte text is covered.
 */
#include "stress/samples.h"

#include "engine/storage/files.h"
#include "platform/desktop/build_settings.h"

namespace yarl::Stress {

std::string Shipped(const std::string& name) {
  return ReadFile(std::filesystem::path(BuildSettings::kDataFolder) / name);
}

std::string SampleBoard() {
  return R"({
    "a": {"uid": "a", "name": "Astrid", "rating": 90000, "os": "steam", "date": "9.3.2026"},
    "b": {"uid": "b", "name": "Бьорн", "rating": 12, "os": "steam", "date": "1.1.2025"},
    "c": {"uid": "c", "name": "Canute", "rating": 5000, "os": "android", "date": "8.3.2026"}})";
}

}  // namespace yarl::Stress
