#pragma once

#include <memory>

#include "engine/ports/sound_device.h"

namespace yarl {

/// The machine's sound device, or the silent one where there is none. An effect is decoded once, up
/// to `kLongestWholeSound` of it, and kept. Music is decoded from its file as it plays, and only
/// one tune sounds at a time. A copy of a file that cannot be played gives way to the next
/// origin's.
std::unique_ptr<SoundDevice> OpenSoundDevice();

}  // namespace yarl
