#pragma once

/// Flags kept among the preferences.
namespace yarl::PrefsManager {

bool IsFirstLaunch();
/// Reaches the disk at once.
void SetFirstLaunch(bool firstLaunch);

}  // namespace yarl::PrefsManager
