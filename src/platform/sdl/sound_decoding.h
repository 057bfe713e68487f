#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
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
/// The work of decoding a second grows with these. The highest rate that recorders and sound
/// files in use offer, and the most speakers that the mixer lays out.
inline constexpr int kHighestRate = 384'000;
/// Far under the 8 kHz of a telephone, the lowest in use. Below it what the resampler holds for a
/// streamed tune grows as the rate falls, to 190 MB at one sample a second.
inline constexpr int kLowestRate = 1'000;
inline constexpr int kMostChannels = 8;

/// The first `kLongestWholeSound` of a sound, or all of a shorter one, in the mixer's format: what
/// an effect plays. The decoder stops there, whatever the file's headers claim. Ogg Vorbis, Ogg
/// Opus, FLAC, WAV, AIFF and the other kinds of the codec library are read. Throws
/// `std::runtime_error`, saying why, when the file holds no sound that it can decode.
std::vector<std::uint8_t> DecodeEffect(std::string_view file, const MixerFormat& to);

class SoundSource;
class SoundDecoder;

/// A tune decoded as it plays, from its file, which is never held whole. It reads the kinds that
/// `DecodeEffect` reads, under the same limits. Once made, it reaches nothing but its own file, so
/// that the mixer's thread may play it, go back to its start and all, while the game goes on.
class Tune {
 public:
  /// Throws `std::runtime_error`, saying why, when the file holds no sound that can be decoded.
  Tune(Resources::Seekable file, const MixerFormat& to, bool loop);
  Tune(const Tune&) = delete;
  Tune& operator=(const Tune&) = delete;
  ~Tune();

  /// Adds the tune's next samples to those mixed, on the mixer's thread.
  void MixInto(std::span<std::uint8_t> into);
  bool HasEnded() const { return ended_.load(); }

  /// Up to `SDL_MIX_MAXVOLUME`.
  std::atomic<int> volume = SDL_MIX_MAXVOLUME;
  std::atomic<bool> paused = false;

 private:
  std::unique_ptr<SoundSource> file_;
  std::unique_ptr<SoundDecoder> decoder_;
  MixerFormat format_;
  bool loop_;
  /// So that a file that gives nothing is not begun again and again.
  bool gaveSinceStart_ = false;
  bool finished_ = false;
  std::atomic<bool> ended_ = false;
  std::vector<std::uint8_t> mixed_;
};

}  // namespace yarl
