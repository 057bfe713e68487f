#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/storage/resources.h"

namespace yarl {

/// What the mixer plays.
struct MixerFormat {
  int rate = 0;
  SDL_AudioFormat format = AUDIO_S16SYS;
  int speakers = 0;
};

/// The most that an effect's file may hold. Ten seconds of the widest effect that people make, at
/// 96 kHz in stereo and in 64-bit floats, take 15.4 MB; the rest leaves room for the chunks beside
/// them, and for a longer effect that is cut.
inline constexpr std::uint64_t kMostEffectBytes = std::uint64_t{32} << 20U;
/// Music is streamed, so its file costs nothing held. This is the most that the 32-bit sizes of a
/// WAV or AIFF file address; a compressed tune of any length is far smaller.
inline constexpr std::uint64_t kMostMusicBytes = std::uint64_t{4} << 30U;
/// The work of decoding ten seconds grows with these. The highest rate that recorders and sound
/// files in use offer, and the most speakers that the mixer lays out.
inline constexpr int kHighestRate = 384'000;
inline constexpr int kMostChannels = 8;

/// The first `kLongestWholeSound` of a sound, or all of a shorter one, in the mixer's format: what
/// an effect plays. The decoder stops there, whatever the file's headers claim. Ogg Vorbis, Ogg
/// Opus, FLAC, WAV, AIFF and the other kinds of the codec library are read. Throws
/// `std::runtime_error`, saying why, when the file holds no sound that it can decode.
std::vector<std::uint8_t> DecodeEffect(std::string_view file, const MixerFormat& to);

/// A file for the mixer to read as it plays, never held whole; null where `open` gives nothing.
/// `open` starts the file from its beginning. Going back opens it again and reads up to the place,
/// since the entries of a package only read forward. A loader that closes the reader frees it.
SDL_RWops* StreamedReader(std::function<Resources::Stream()> open);

}  // namespace yarl
