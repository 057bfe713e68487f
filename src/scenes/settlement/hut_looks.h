#pragma once

#include <string>

#include "engine/scene/object.h"
#include "settlement/balance/enumerations.h"

namespace yarl {

inline constexpr int kHutStages = 3;

std::string HutPicture(HutName hut, int stage);

/// The hut as it stands on the map: it rises out of its dust, and then works or keeps watch.
Template HutLook(HutName hut, int stage);
/// Its still picture, for the windows.
Template HutPreview(HutName hut, int stage);

}  // namespace yarl
