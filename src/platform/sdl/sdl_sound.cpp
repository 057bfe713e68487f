/*
 * Plays effects and music through SDL_mixer. `Play` decodes an effect once, keeps it and puts it
 * on a free channel, while a tune is opened anew each time and decoded by the mixer's music hook
 * as it sounds. Each channel, and the music hook, has a holder that points to the voice using it,
 * and a voice touches its line only while the holder names it. Voices refer to holders and samples
 * inside the device, so they must be gone before it is.
 */
#include "platform/sdl/sdl_sound.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include <SDL_mixer.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/sdl/sound_decoding.h"

namespace yarl {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

// From 0 to 1 onto the mixer's 0 to 128: 0.25 gives 32. Nothing is clamped here.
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

  // Taking the line over is all it takes to cut off the voice before: its `HoldsLine` turns false,
  // so its destructor can no longer stop the newcomer.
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

/// An effect's samples, and the mixer's view of them.
struct Effect {
  // The chunk points into these bytes and does not copy them. Moving an `Effect` keeps the
  // vector's buffer where it is, but resizing the vector would leave the chunk dangling.
  std::vector<std::uint8_t> samples;
  Chunk chunk{nullptr, &Mix_FreeChunk};
};

class ChunkVoice final : public LineVoice {
 public:
  ChunkVoice(Holder& holder, int channel, Mix_Chunk& chunk, float volume, bool loop)
      : LineVoice(holder), channel_(channel) {
    // Set before playing, so that the first samples are not heard at the volume the channel's last
    // voice left.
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
  // A paused channel still counts as playing, so pausing does not end the voice.
  bool HasEnded() const override { return !HoldsLine() || Mix_Playing(channel_) == 0; }

 private:
  int channel_;
};

/// The one tune that the mixer plays under the effects.
class StreamVoice final : public LineVoice {
 public:
  StreamVoice(Holder& holder, std::unique_ptr<Tune> tune, float volume)
      : LineVoice(holder), tune_(std::move(tune)) {
    // Set before the hook, as the mixer's thread may ask for samples as soon as that is in place.
    SetVolume(volume);
    Mix_HookMusic(
        [](void* tune, Uint8* into, int bytes) {
          static_cast<Tune*>(tune)->MixInto({into, static_cast<std::size_t>(bytes)});
        },
        tune_.get());
  }
  StreamVoice(const StreamVoice&) = delete;
  StreamVoice& operator=(const StreamVoice&) = delete;
  ~StreamVoice() override {
    // Once this returns, the mixer's thread has let go of the tune.
    if (HoldsLine()) Mix_HookMusic(nullptr, nullptr);
  }

  void SetVolume(float volume) override { tune_->volume = MixerVolume(volume); }
  void SetPaused(bool paused) override { tune_->paused = paused; }
  bool HasEnded() const override { return !HoldsLine() || tune_->HasEnded(); }

 private:
  std::unique_ptr<Tune> tune_;
};

class SdlSound final : public SoundDevice {
 public:
  SdlSound() {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples) != 0) {
      throw std::runtime_error(Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
    int channels = 0;
    // The device may have opened with other values than those asked for. Decoding aims at these,
    // since raw chunks are played with no conversion.
    Mix_QuerySpec(&format_.rate, &format_.format, &channels);
    format_.speakers = channels;
  }
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;
  ~SdlSound() override {
    // Chunks are freed while the mixer is still open, as it has to take them off its channels.
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  std::unique_ptr<Voice> Play(const std::string& file, float volume, bool loop,
                              SoundKind kind) override {
    // Told once: an effect may be asked for at every tap.
    if (refused_.contains({file, kind})) return std::make_unique<EndedVoice>();
    if (kind == SoundKind::music) {
      if (auto tune = LoadTune(file, loop)) {
        return std::make_unique<StreamVoice>(stream_, *std::move(tune), volume);
      }
    } else if (const Effect* effect = Kept(file)) {
      const int free = Mix_GroupAvailable(-1);
      // All channels are busy. The effect is dropped this once but not refused, so a later call
      // may play it.
      if (free < 0) return std::make_unique<EndedVoice>();
      return std::make_unique<ChunkVoice>(channels_.at(free), free, *effect->chunk, volume, loop);
    }
    // Reached when no copy loads. The kind is part of the key, so a file refused as music may
    // still be played as an effect.
    refused_.emplace(file, kind);
    return std::make_unique<EndedVoice>();
  }

 private:
  /// The first copy of a file that loads, the one that wins first, or none. Each copy that fails
  /// is logged once, naming the file, and not tried again.
  template <class Result>
  std::optional<Result> FirstThatLoads(
      const std::string& file, SoundKind kind,
      const std::function<std::optional<Result>(Resources::Origin)>& load) {
    const std::vector<Resources::Origin> copies = Resources::Origins(file);
    if (copies.empty()) Log::Error(fmt::format("{} cannot be played: there is no such file", file));
    for (const Resources::Origin copy : copies) {
      // Marked before the attempt and unmarked on success, so only failures stay marked. If the
      // first of two copies is broken, the first play logs it and loads the second; the next tune
      // from that file goes straight to the second.
      if (!refusedCopies_.emplace(file, kind, copy).second) continue;
      try {
        // A copy past its kind's limit is logged as it is refused.
        if (auto loaded = load(copy)) {
          refusedCopies_.erase({file, kind, copy});
          return loaded;
        }
      } catch (const std::runtime_error& failure) {
        Log::Error(fmt::format("{} cannot be played: {}", file, failure.what()));
      }
    }
    return std::nullopt;
  }

  std::optional<std::unique_ptr<Tune>> LoadTune(const std::string& file, bool loop) {
    return FirstThatLoads<std::unique_ptr<Tune>>(
        file, SoundKind::music,
        [&](Resources::Origin copy) -> std::optional<std::unique_ptr<Tune>> {
          auto opened = Resources::OpenSeekable(file, kMostMusicBytes, copy);
          if (!opened) return std::nullopt;
          return std::make_unique<Tune>(*std::move(opened), format_, loop);
        });
  }

  // The pointer stays good until the device goes: a map does not move its entries when others are
  // added, and none is removed before then.
  const Effect* Kept(const std::string& file) {
    if (const auto kept = effects_.find(file); kept != effects_.end()) return &kept->second;
    std::optional<Effect> effect = FirstThatLoads<Effect>(
        file, SoundKind::effect, [&](Resources::Origin copy) -> std::optional<Effect> {
          const auto bytes = Resources::File(file, kMostEffectBytes, copy);
          if (!bytes) return std::nullopt;
          Effect decoded{DecodeEffect(*bytes, format_)};
          decoded.chunk.reset(Mix_QuickLoad_RAW(decoded.samples.data(),
                                                static_cast<Uint32>(decoded.samples.size())));
          if (!decoded.chunk) throw std::runtime_error(Mix_GetError());
          return decoded;
        });
    if (!effect) return nullptr;
    return &effects_.emplace(file, *std::move(effect)).first->second;
  }

  // Declared first and so destroyed last, after the destructor's body has closed the mixer.
  SdlSubsystem audio_{SDL_INIT_AUDIO};
  MixerFormat format_;
  std::map<std::string, Effect> effects_;
  std::set<std::pair<std::string, SoundKind>> refused_;
  std::set<std::tuple<std::string, SoundKind, Resources::Origin>> refusedCopies_;
  std::array<LineVoice::Holder, kChannels> channels_{};
  LineVoice::Holder stream_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSoundDevice() {
  try {
    // If the mixer does not open, the constructor throws and `audio_` stops the subsystem again
    // before the silent device is made.
    return std::make_unique<SdlSound>();
  } catch (const std::runtime_error& failure) {
    Log::Warning(fmt::format("Playing without sound: {}", failure.what()));
    return std::make_unique<SoundDevice>();
  }
}

}  // namespace yarl
