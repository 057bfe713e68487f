/*
 * Reports the display's size and shape and the device, asking the current ports at each call.
 */
#include "engine/system/screen.h"

#include "engine/ports/ports.h"

namespace yarl {

int Screen::Width() { return Ports::Current().display->size().x; }
int Screen::Height() { return Ports::Current().display->size().y; }
// Dividing whole numbers would turn 720 / 1280 into 0.
float Screen::AspectRatio() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

ScreenOrientation Screen::Orientation() {
  // A square screen counts as landscape.
  return Height() > Width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

Device& ThisDevice() { return *Ports::Current().device; }

}  // namespace yarl
