#pragma once

#include <vector>

#include "screens/windows/popup_manager.h"

namespace yarl {

using WindowTemplates = std::vector<PopupManagerSpace::PopupManager::PopupTemplate>;

/// The windows that open over the settlement.
WindowTemplates GameWindows();
/// The windows that open over the region map.
WindowTemplates RegionWindows();

/// Adds the passing no-connection message, which lasts for the whole run.
void AddAlert(Object& root);

// The parts of the first list, by subject.
WindowTemplates HutWindows();
WindowTemplates RaidWindows();
WindowTemplates MarketWindows();
WindowTemplates RatingWindows();
WindowTemplates SettingsWindows();

}  // namespace yarl
