#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace yarl {

/// How far down from the top of the screen the stock bar reaches.
inline constexpr float kStockBarHeight = 54;
/// The share of the screen's width that the alarm's red light takes at its east edge.
inline constexpr float kAlarmGlowWidth = 0.07f;

/// Adds what frames the settlement: the stock, the corner buttons, the mission markers and the
/// alarm, which points at the raiders. Returns the parts that stay inactive until the tutorial is
/// over.
std::vector<Ref<Object>> AddHud(Object& root, Object& raiders);

}  // namespace yarl
