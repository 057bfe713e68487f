#pragma once

#include <string>
#include <string_view>

#include "stress/stress.h"

namespace yarl::Stress {

/// Damages a sound file in its build: the chunks of a WAV or AIFF file, the pages of an Ogg file,
/// the blocks of a FLAC file, repeated, added, dropped, swapped, or given sizes they do not have.
std::string Rechunked(Dice& dice, std::string_view file);

}  // namespace yarl::Stress
