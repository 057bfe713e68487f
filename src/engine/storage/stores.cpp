/*
 * Keeps the game's state and its small settings in two key-value files of the profile folder, each
 * behind a set of free functions. A set of the state is written at once, unless it runs within
 * `WriteTogether`: then it goes to memory and leaves a step in an undo list, and the outermost
 * group makes the one write at its end. A set of a setting stays in memory until `Save`, which
 * writes when something differs from the last copy written.
 */
#include "engine/storage/stores.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/core/per_run.h"
#include "engine/storage/key_value_file.h"

namespace yarl {
namespace {

struct SaveFile : KeyValueFile {
  SaveFile() : SaveFile(Application::Current().settings()) {}
  explicit SaveFile(const LaunchSettings& settings)
      : KeyValueFile(settings.profile / "saveData.txt", settings.saveCodeword, FileStore::kLimits) {
  }

  template <class T>
  void SetAndWrite(std::string_view key, T value) {
    // This must come before `Set`, while the map still holds the value that is about to be
    // replaced.
    if (grouping) Remember<T>(key);
    Set(key, std::move(value));
    if (!grouping) Write();
  }

  /// Notes what a set in a group replaces, so that a group that fails can be taken back without a
  /// copy of the whole store, unknown entries and all.
  template <class T>
  void Remember(std::string_view key) {
    const auto found = Of<T>().find(key);
    std::optional<T> old;
    if (found != Of<T>().end()) old = found->second;
    undo.emplace_back([key = std::string(key), old = std::move(old)](SaveFile& file) {
      if (old) {
        file.Of<T>().insert_or_assign(key, *old);
      } else {
        file.Of<T>().erase(key);
      }
    });
  }
  void TakeBack(std::size_t count) {
    // Newest first, so that a key set twice ends at its oldest value: 1 set to 2 and then to 3
    // goes back to 2, then to 1. Nothing is written, since the group had not written either.
    for (; undo.size() > count; undo.pop_back()) undo.back()(*this);
  }

  bool grouping = false;
  std::vector<std::function<void(SaveFile&)>> undo;
};
PerRun<SaveFile> saveFile;

struct PreferencesFile : KeyValueFile {
  PreferencesFile()
      : KeyValueFile(Application::Current().settings().profile / "preferences.json", {},
                     Preferences::kLimits) {}

  /// Here a key has one value, whatever its type.
  template <class T>
  void Replace(std::string_view key, T value) {
    // From the maps of all types, not just that of `T`: a key held as an int and now set as text
    // would otherwise answer to both getters.
    Erase(key);
    Set(key, std::move(value));
  }
  void Erase(std::string_view key) {
    std::apply([&](auto&... map) { (map.erase(std::string(key)), ...); }, maps);
  }

  // Initialised after the base class, so it starts equal to `maps`, and a `Save` without changes
  // writes nothing.
  Maps saved = maps;
};
PerRun<PreferencesFile> preferences;

}  // namespace

namespace FileStore {

std::string GetString(std::string_view key, std::string fallback) {
  return saveFile->Get(key, std::move(fallback));
}
int GetInt(std::string_view key, int fallback) { return saveFile->Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return saveFile->Get(key, fallback); }
bool GetBool(std::string_view key, bool fallback) { return saveFile->Get(key, fallback); }
bool HasString(std::string_view key) { return saveFile->Of<std::string>().contains(key); }
bool HasInt(std::string_view key) { return saveFile->Of<int>().contains(key); }
bool HasBool(std::string_view key) { return saveFile->Of<bool>().contains(key); }

void SetString(std::string_view key, std::string value) {
  saveFile->SetAndWrite(key, std::move(value));
}
void SetInt(std::string_view key, int value) { saveFile->SetAndWrite(key, value); }
void SetFloat(std::string_view key, float value) { saveFile->SetAndWrite(key, value); }
void SetBool(std::string_view key, bool value) { saveFile->SetAndWrite(key, value); }

bool WriteTogether(const std::function<void()>& sets) {
  const std::size_t done = saveFile->undo.size();
  const bool nested = std::exchange(saveFile->grouping, true);
  try {
    sets();
  } catch (...) {
    // Back to the count at this group's own start: the steps of a group around it stay, for that
    // one to keep or take back.
    saveFile->TakeBack(done);
    saveFile->grouping = nested;
    throw;
  }
  saveFile->grouping = nested;
  // The steps are left in the list, because the outer group may still fail and must then undo
  // these sets too.
  if (nested) return true;
  saveFile->undo.clear();
  return saveFile->Write();
}

}  // namespace FileStore

namespace Preferences {

std::string GetString(std::string_view key, std::string fallback) {
  return preferences->Get(key, std::move(fallback));
}
int GetInt(std::string_view key, int fallback) { return preferences->Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return preferences->Get(key, fallback); }

bool HasKey(std::string_view key) {
  return std::apply([&](const auto&... map) { return (map.contains(key) || ...); },
                    preferences->maps);
}

void SetString(std::string_view key, std::string value) {
  preferences->Replace(key, std::move(value));
}
void SetInt(std::string_view key, int value) { preferences->Replace(key, value); }
void SetFloat(std::string_view key, float value) { preferences->Replace(key, value); }
void DeleteKey(std::string_view key) { preferences->Erase(key); }

void Save() {
  if (preferences->maps != preferences->saved && preferences->Write()) {
    // Only after a write that succeeded, so that a failed one is tried again by the next `Save`.
    preferences->saved = preferences->maps;
  }
}

}  // namespace Preferences
}  // namespace yarl
