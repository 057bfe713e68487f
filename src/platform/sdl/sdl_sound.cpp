#include "platform/sdl/sdl_sound.h"

#include <array>
#include <cmath>
#include <map>
#include <set>

#include <SDL_mixer.h>
#include <fmt/core.h>

#include "engine/audio/sound_length.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "platform/sdl/sdl_memory.h"
#include "platform/sdl/sdl_subsystem.h"

namespace yarl {
namespace {

/// The most bytes of a sound's file: the largest that ships takes 2 MB.
constexpr std::uint64_t kMostSoundBytes = std::uint64_t{32} << 20U;
constexpr int kSampleRate = 44'100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class EndedVoice final : public Voice {
 public:
  bool HasEnded() const override { return true; }
};

/// A voice on one of the mixer's lines. The line may pass to a later voice, which this one then
/// leaves alone.
class LineVoice : public Voice {
 public:
  using Holder = const LineVoice*;

  explicit LineVoice(Holder& holder) : holder_(holder) { holder_ = this; }
  LineVoice(const LineVoice&) = delete;
  LineVoice& operator=(const LineVoice&) = delete;
  ~LineVoice() override {
    if (HoldsLine()) holder_ = nullptr;
  }

 protected:
  bool HoldsLine() const { return holder_ == this; }

 private:
  Holder& holder_;
};

class ChunkVoice final : public LineVoice {
 public:
  ChunkVoice(Holder& holder, int channel, Mix_Chunk& chunk, float volume, bool loop)
      : LineVoice(holder), channel_(channel) {
    SetVolume(volume);
    Mix_PlayChannel(channel, &chunk, loop ? kForever : 0);
  }
  ~ChunkVoice() override {
    if (HoldsLine()) Mix_HaltChannel(channel_);
  }

  void SetVolume(float volume) override {
    if (HoldsLine()) Mix_Volume(channel_, MixerVolume(volume));
  }
  void SetPaused(bool paused) override {
    if (HoldsLine()) paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
  }
  bool HasEnded() const override { return !HoldsLine() || Mix_Playing(channel_) == 0; }

 private:
  int channel_;
};

class StreamVoice final : public LineVoice {
 public:
  StreamVoice(Holder& holder, std::string bytes, float volume, bool loop)
      : LineVoice(holder),
        bytes_(std::move(bytes)),
        music_(Mix_LoadMUS_RW(ReaderOf(bytes_), SDL_TRUE), &Mix_FreeMusic) {
    if (!music_) throw std::runtime_error(Mix_GetError());
    SetVolume(volume);
    Mix_PlayMusic(music_.get(), loop ? kForever : 0);
  }

  void SetVolume(float volume) override {
    if (HoldsLine()) Mix_VolumeMusic(MixerVolume(volume));
  }
  void SetPaused(bool paused) override {
    if (HoldsLine()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }
  bool HasEnded() const override { return !HoldsLine() || Mix_PlayingMusic() == 0; }

 private:
  std::string bytes_;
  Music music_;
};

class SdlSound final : public SoundDevice {
 public:
  SdlSound() {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples) != 0) {
      throw std::runtime_error(Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
  }
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;
  ~SdlSound() override {
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  std::unique_ptr<Voice> Play(const std::string& file, float volume, bool loop,
                              SoundKind kind) override {
    if (refused_.contains({file, kind})) return std::make_unique<EndedVoice>();
    try {
      return Start(file, volume, loop, kind);
    } catch (const std::runtime_error& failure) {
      Log::Error(fmt::format("{} cannot be played: {}", file, failure.what()));
      // Told once: an effect may be asked for at every tap.
      refused_.emplace(file, kind);
      return std::make_unique<EndedVoice>();
    }
  }

 private:
  std::unique_ptr<Voice> Start(const std::string& file, float volume, bool loop, SoundKind kind) {
    if (!chunks_.contains(file)) {
      auto bytes = Resources::File(file, kMostSoundBytes);
      if (!bytes) throw std::runtime_error("there is no such file");
      // Only a decoder could tell how long some kinds of file last, and decoding whole is what
      // must not start before the length is known.
      const std::optional<SoundLength> length = DecodedLength(*bytes);
      if (!length || *length > kLongestWholeSound) {
        if (kind == SoundKind::music) {
          return std::make_unique<StreamVoice>(stream_, std::move(*bytes), volume, loop);
        }
        if (!length) throw std::runtime_error("how long it lasts cannot be told from its header");
        throw std::runtime_error(fmt::format("it lasts {:.0f} s, and an effect may last {} s",
                                             length->count(), kLongestWholeSound.count()));
      }
      Keep(file, *bytes);
    }
    const int free = Mix_GroupAvailable(-1);
    if (free < 0) return std::make_unique<EndedVoice>();
    return std::make_unique<ChunkVoice>(channels_.at(free), free, *chunks_.at(file), volume, loop);
  }

  void Keep(const std::string& file, const std::string& bytes) {
    Chunk chunk(Mix_LoadWAV_RW(ReaderOf(bytes), SDL_TRUE), &Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(Mix_GetError());
    chunks_.emplace(file, std::move(chunk));
  }

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  std::map<std::string, Chunk> chunks_;
  std::set<std::pair<std::string, SoundKind>> refused_;
  std::array<LineVoice::Holder, kChannels> channels_{};
  LineVoice::Holder stream_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSoundDevice() {
  try {
    return std::make_unique<SdlSound>();
  } catch (const std::runtime_error& failure) {
    Log::Warning(fmt::format("Playing without sound: {}", failure.what()));
    return std::make_unique<SoundDevice>();
  }
}

}  // namespace yarl
