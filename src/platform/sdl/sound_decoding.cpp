#include "platform/sdl/sound_decoding.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.h>

#include "engine/ports/sound_device.h"

namespace yarl {
namespace {

/// Where a seek lands, or none where it would overflow or fall before the start.
std::optional<std::int64_t> Landing(std::int64_t base, std::int64_t offset) {
  std::int64_t target = 0;
  if (__builtin_add_overflow(base, offset, &target) || target < 0) return std::nullopt;
  return target;
}

/// Bytes held in memory, read as a file would be.
Resources::Seekable InMemory(std::string_view bytes) {
  auto at = std::make_shared<std::size_t>(0);
  return {
      .read =
          [bytes, at](std::span<char> into) {
            const std::size_t count = std::min(into.size(), bytes.size() - *at);
            std::memcpy(into.data(), bytes.data() + *at, count);
            *at += count;
            return count;
          },
      .seek = [bytes, at](std::uint64_t to) { return to <= bytes.size() && (*at = to, true); },
      .size = bytes.size(),
  };
}

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;
using AudioStream = std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)>;

/// Into stereo where there are more channels: the even ones to the left, the odd to the right.
void Fold(std::span<const float> frames, int channels, std::span<float> into) {
  const auto count = frames.size() / static_cast<std::size_t>(channels);
  std::ranges::fill(into, 0.F);
  const float left = 1.F / static_cast<float>((channels + 1) / 2);
  const float right = 1.F / static_cast<float>(channels / 2);
  for (std::size_t frame = 0; frame < count; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      const float sample = frames[frame * static_cast<std::size_t>(channels) + channel];
      into[frame * 2 + channel % 2] += sample * (channel % 2 == 0 ? left : right);
    }
  }
}

}  // namespace

/// The codec library's view of a file: read from its place, and moved within its size.
class SoundSource {
 public:
  explicit SoundSource(Resources::Seekable file) : file_(std::move(file)) {}

  sf_count_t Read(std::span<char> into) {
    std::size_t count = 0;
    while (count < into.size()) {
      const std::size_t more = file_.read(into.subspan(count));
      if (more == 0) break;
      count += more;
    }
    at_ += static_cast<std::int64_t>(count);
    return static_cast<sf_count_t>(count);
  }

  /// Past the end, it stays at the end, where reading gives nothing as it would there.
  sf_count_t Seek(std::int64_t offset, int whence) {
    const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? at_ : Size();
    const auto target = Landing(base, offset);
    if (!target) return -1;
    const std::int64_t to = std::min(*target, Size());
    if (!file_.seek(static_cast<std::uint64_t>(to))) return -1;
    at_ = to;
    return at_;
  }

  std::int64_t Size() const { return static_cast<std::int64_t>(file_.size); }
  std::int64_t At() const { return at_; }
  static SoundSource& Of(void* data) { return *static_cast<SoundSource*>(data); }

 private:
  Resources::Seekable file_;
  std::int64_t at_ = 0;
};

namespace {

SF_VIRTUAL_IO sourceIo{
    .get_filelen = [](void* data) -> sf_count_t { return SoundSource::Of(data).Size(); },
    .seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
      return SoundSource::Of(data).Seek(offset, whence);
    },
    .read = [](void* into, sf_count_t count, void* data) -> sf_count_t {
      if (count <= 0) return 0;
      return SoundSource::Of(data).Read(
          {static_cast<char*>(into), static_cast<std::size_t>(count)});
    },
    .write = nullptr,
    .tell = [](void* data) -> sf_count_t { return SoundSource::Of(data).At(); },
};

}  // namespace

/// A sound file open in the codec library, whose samples go into a converter to the mixer's
/// format a block at a time.
class SoundDecoder {
 public:
  SoundDecoder(SoundSource& file, const MixerFormat& to)
      : sound_(sf_open_virtual(&sourceIo, SFM_READ, &info_, &file), &sf_close),
        converter_(nullptr, &SDL_FreeAudioStream) {
    if (!sound_) {
      throw std::runtime_error(
          fmt::format("it is no sound file that can be decoded ({})", sf_strerror(nullptr)));
    }
    if (info_.samplerate < kLowestRate || info_.samplerate > kHighestRate) {
      throw std::runtime_error(fmt::format("its rate of {} samples a second is not from {} to {}",
                                           info_.samplerate, kLowestRate, kHighestRate));
    }
    if (info_.channels < 1 || info_.channels > kMostChannels) {
      throw std::runtime_error(
          fmt::format("it has {} channels, and the most are {}", info_.channels, kMostChannels));
    }
    converter_.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(speakers()),
                                        info_.samplerate, to.format,
                                        static_cast<Uint8>(to.speakers), to.rate));
    if (!converter_) throw std::runtime_error(SDL_GetError());
    // At most a tenth of a second, so that what the resampler makes of a block at a low rate stays
    // small.
    frames_ = std::clamp<sf_count_t>(info_.samplerate / 10, 1, 4096);
    block_.resize(static_cast<std::size_t>(frames_ * info_.channels));
    if (info_.channels > 2) folded_.resize(static_cast<std::size_t>(frames_ * 2));
  }

  int rate() const { return info_.samplerate; }
  SDL_AudioStream& converter() { return *converter_; }

  /// Up to a block of frames more into the converter, and no more than `most`; how many there were.
  sf_count_t Decode(sf_count_t most = std::numeric_limits<sf_count_t>::max()) {
    const sf_count_t count = sf_readf_float(sound_.get(), block_.data(), std::min(frames_, most));
    if (count <= 0) return 0;
    std::span<const float> samples(block_.data(), static_cast<std::size_t>(count * info_.channels));
    if (info_.channels > 2) {
      const std::span<float> into(folded_.data(), static_cast<std::size_t>(count * 2));
      Fold(samples, info_.channels, into);
      samples = into;
    }
    Put(samples);
    return count;
  }

  /// Lets out what the resampler holds back of the last samples, with silence after them.
  void Finish() {
    Put(std::vector<float>(static_cast<std::size_t>(info_.samplerate / 10 + 1) * speakers()));
    SDL_AudioStreamFlush(converter_.get());
  }

  bool Rewind() { return sf_seek(sound_.get(), 0, SEEK_SET) == 0; }

 private:
  int speakers() const { return std::min(info_.channels, 2); }

  void Put(std::span<const float> samples) {
    if (SDL_AudioStreamPut(converter_.get(), samples.data(),
                           static_cast<int>(samples.size_bytes())) != 0) {
      throw std::runtime_error(SDL_GetError());
    }
  }

  SF_INFO info_{};
  sf_count_t frames_ = 0;
  SoundFile sound_;
  AudioStream converter_;
  std::vector<float> block_;
  std::vector<float> folded_;
};

std::vector<std::uint8_t> DecodeEffect(std::string_view file, const MixerFormat& to) {
  SoundSource memory(InMemory(file));
  SoundDecoder decoder(memory, to);
  const sf_count_t most = sf_count_t{decoder.rate()} * kLongestWholeSound.count();
  sf_count_t done = 0;
  while (done < most) {
    const sf_count_t count = decoder.Decode(most - done);
    if (count == 0) break;
    done += count;
  }
  decoder.Finish();
  const auto frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(to.format) / 8 * to.speakers);
  const auto frames = static_cast<std::size_t>(done * to.rate / decoder.rate());
  std::vector<std::uint8_t> mixed(
      static_cast<std::size_t>(std::max(SDL_AudioStreamAvailable(&decoder.converter()), 0)));
  const int taken =
      SDL_AudioStreamGet(&decoder.converter(), mixed.data(), static_cast<int>(mixed.size()));
  mixed.resize(std::min(static_cast<std::size_t>(std::max(taken, 0)), frames * frameBytes));
  if (mixed.empty()) throw std::runtime_error("it holds no samples");
  return mixed;
}

Tune::Tune(Resources::Seekable file, const MixerFormat& to, bool loop)
    : file_(std::make_unique<SoundSource>(std::move(file))),
      decoder_(std::make_unique<SoundDecoder>(*file_, to)),
      format_(to),
      loop_(loop) {}

Tune::~Tune() = default;

void Tune::MixInto(std::span<std::uint8_t> into) {
  if (paused.load() || ended_.load()) return;
  SDL_AudioStream& converter = decoder_->converter();
  while (!into.empty()) {
    const int ready = SDL_AudioStreamAvailable(&converter);
    if (ready <= 0) {
      if (finished_) {
        ended_ = true;
        return;
      }
      try {
        if (decoder_->Decode() > 0) {
          gaveSinceStart_ = true;
        } else if (loop_ && gaveSinceStart_ && decoder_->Rewind()) {
          // Straight on from the end to the start, so that the resampler leaves no seam.
          gaveSinceStart_ = false;
        } else {
          decoder_->Finish();
          finished_ = true;
        }
      } catch (const std::runtime_error&) {
        ended_ = true;
        return;
      }
      continue;
    }
    mixed_.resize(std::min(into.size(), static_cast<std::size_t>(ready)));
    const int taken =
        SDL_AudioStreamGet(&converter, mixed_.data(), static_cast<int>(mixed_.size()));
    if (taken <= 0) {
      ended_ = true;
      return;
    }
    SDL_MixAudioFormat(into.data(), mixed_.data(), format_.format, static_cast<Uint32>(taken),
                       volume.load());
    into = into.subspan(static_cast<std::size_t>(taken));
  }
}

}  // namespace yarl
