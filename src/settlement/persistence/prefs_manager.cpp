/*
 * Keeps one flag among the preferences as an integer, where 1 alone reads as true.
 */
#include "settlement/persistence/prefs_manager.h"

#include "engine/storage/stores.h"

namespace yarl::PrefsManager {
namespace {

constexpr auto kFirstLaunch = "IsFirstLaunch";

}  // namespace

bool IsFirstLaunch() { return Preferences::GetInt(kFirstLaunch) == 1; }

void SetFirstLaunch(bool firstLaunch) {
  Preferences::SetInt(kFirstLaunch, firstLaunch ? 1 : 0);
  Preferences::Save();
}

}  // namespace yarl::PrefsManager
