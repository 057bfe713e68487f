#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace yarl {

using SoundLength = std::chrono::duration<double>;

/// The longest sound that is decoded whole and kept, which costs 176 KB a second once mixed. The
/// longest effect that the game ships lasts 2.8 s; a longer sound plays only as music, which is
/// decoded as it plays.
inline constexpr std::chrono::seconds kLongestWholeSound{10};

/// The most that the file can last once decoded, from its headers and without decoding it: Ogg
/// Vorbis, Ogg Opus, FLAC, WAV and AIFF. Empty for any other kind, whose length only decoding
/// could tell, and for a file that is damaged. It is never less than what a decoder makes of the
/// file, whatever its headers claim.
std::optional<SoundLength> DecodedLength(std::string_view file);

}  // namespace yarl
