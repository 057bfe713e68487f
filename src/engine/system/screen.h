#pragma once

#include "engine/ports/device.h"

namespace yarl {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, Landscape = 3 };

namespace Screen {

int Width();
int Height();
/// Width over height.
float AspectRatio();
ScreenOrientation Orientation();

}  // namespace Screen

Device& ThisDevice();

}  // namespace yarl
