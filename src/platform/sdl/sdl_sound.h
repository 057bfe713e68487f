#pragma once

#include <memory>

#include "engine/ports/sound_device.h"

namespace yarl {

/// The machine's sound device, or the silent one where there is none. Short clips are decoded once
/// and kept. Long music is decoded as it plays, and only one such tune sounds at a time.
std::unique_ptr<SoundDevice> OpenSoundDevice();

}  // namespace yarl
