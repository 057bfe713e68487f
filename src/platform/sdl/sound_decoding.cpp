#include "platform/sdl/sound_decoding.h"

#include <algorithm>
#include <array>
#include <cstring>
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

/// The codec library's view of a file held in memory.
struct MemoryFile {
  std::string_view bytes;
  std::int64_t at = 0;

  static MemoryFile& Of(void* data) { return *static_cast<MemoryFile*>(data); }
  std::int64_t size() const { return static_cast<std::int64_t>(bytes.size()); }
};

SF_VIRTUAL_IO memoryIo{
    .get_filelen = [](void* data) -> sf_count_t { return MemoryFile::Of(data).size(); },
    .seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
      MemoryFile& file = MemoryFile::Of(data);
      const std::int64_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.size() : 0;
      const auto target = Landing(base, offset);
      if (!target) return -1;
      file.at = *target;
      return file.at;
    },
    .read = [](void* into, sf_count_t count, void* data) -> sf_count_t {
      MemoryFile& file = MemoryFile::Of(data);
      if (count <= 0 || file.at >= file.size()) return 0;
      const std::int64_t taken = std::min<std::int64_t>(count, file.size() - file.at);
      std::memcpy(into, file.bytes.data() + file.at, static_cast<std::size_t>(taken));
      file.at += taken;
      return taken;
    },
    .write = nullptr,
    .tell = [](void* data) -> sf_count_t { return MemoryFile::Of(data).at; },
};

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

/// A file that is read forward and opened again to go back.
class ReplayedFile {
 public:
  ReplayedFile(Resources::Stream first, std::function<Resources::Stream()> open)
      : open_(std::move(open)), stream_(std::move(first)) {}

  std::size_t Read(std::span<char> into) {
    std::size_t count = 0;
    while (count < into.size() && stream_) {
      const std::size_t more = stream_(into.subspan(count));
      if (more == 0) {
        size_ = at_ + static_cast<std::int64_t>(count);
        break;
      }
      count += more;
    }
    at_ += static_cast<std::int64_t>(count);
    return count;
  }

  /// Past the end, it stays at the end, where reading gives nothing as it would there.
  std::optional<std::int64_t> Seek(std::int64_t offset, int whence) {
    const std::optional<std::int64_t> base = whence == SEEK_SET   ? 0
                                             : whence == SEEK_CUR ? at_
                                                                  : Size();
    if (!base) return std::nullopt;
    const auto target = Landing(*base, offset);
    if (!target) return std::nullopt;
    if (*target < at_) {
      stream_ = Reopened();
      at_ = 0;
    }
    while (at_ < *target) {
      const auto piece = std::min<std::int64_t>(*target - at_, std::ssize(scratch_));
      if (Read({scratch_.data(), static_cast<std::size_t>(piece)}) == 0) break;
    }
    return at_;
  }

  /// Counted on a stream of its own the first time, which leaves the place as it was.
  std::optional<std::int64_t> Size() {
    if (size_) return size_;
    Resources::Stream count = Reopened();
    if (!count) return std::nullopt;
    std::int64_t size = 0;
    while (const std::size_t more = count(scratch_)) size += static_cast<std::int64_t>(more);
    size_ = size;
    return size_;
  }

  std::int64_t At() const { return at_; }
  static ReplayedFile& Of(void* data) { return *static_cast<ReplayedFile*>(data); }

 private:
  /// On the mixer's thread too, where a failure may only end the tune.
  Resources::Stream Reopened() const {
    try {
      return open_();
    } catch (const std::exception&) {
      return {};
    }
  }

  std::function<Resources::Stream()> open_;
  Resources::Stream stream_;
  std::int64_t at_ = 0;
  std::optional<std::int64_t> size_;
  std::array<char, 16384> scratch_{};
};

namespace {

SF_VIRTUAL_IO replayedIo{
    .get_filelen = [](void* data) -> sf_count_t {
      return ReplayedFile::Of(data).Size().value_or(-1);
    },
    .seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
      return ReplayedFile::Of(data).Seek(offset, whence).value_or(-1);
    },
    .read = [](void* into, sf_count_t count, void* data) -> sf_count_t {
      if (count <= 0) return 0;
      return static_cast<sf_count_t>(
          ReplayedFile::Of(data).Read({static_cast<char*>(into), static_cast<std::size_t>(count)}));
    },
    .write = nullptr,
    .tell = [](void* data) -> sf_count_t { return ReplayedFile::Of(data).At(); },
};

}  // namespace

/// A sound file open in the codec library, whose samples go into a converter to the mixer's
/// format a block at a time.
class SoundDecoder {
 public:
  static constexpr sf_count_t kBlock = 4096;

  SoundDecoder(SF_VIRTUAL_IO& io, void* file, const MixerFormat& to)
      : sound_(sf_open_virtual(&io, SFM_READ, &info_, file), &sf_close),
        converter_(nullptr, &SDL_FreeAudioStream) {
    if (!sound_) {
      throw std::runtime_error(
          fmt::format("it is no sound file that can be decoded ({})", sf_strerror(nullptr)));
    }
    if (info_.samplerate < 1 || info_.samplerate > kHighestRate) {
      throw std::runtime_error(fmt::format("its rate of {} samples a second is past {}",
                                           info_.samplerate, kHighestRate));
    }
    if (info_.channels < 1 || info_.channels > kMostChannels) {
      throw std::runtime_error(
          fmt::format("it has {} channels, and the most are {}", info_.channels, kMostChannels));
    }
    converter_.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(speakers()),
                                        info_.samplerate, to.format,
                                        static_cast<Uint8>(to.speakers), to.rate));
    if (!converter_) throw std::runtime_error(SDL_GetError());
    block_.resize(static_cast<std::size_t>(kBlock * info_.channels));
    if (info_.channels > 2) folded_.resize(static_cast<std::size_t>(kBlock * 2));
  }

  int rate() const { return info_.samplerate; }
  SDL_AudioStream& converter() { return *converter_; }

  /// Up to that many frames more into the converter; how many there were.
  sf_count_t Decode(sf_count_t most) {
    const sf_count_t count = sf_readf_float(sound_.get(), block_.data(), std::min(kBlock, most));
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
  SoundFile sound_;
  AudioStream converter_;
  std::vector<float> block_;
  std::vector<float> folded_;
};

std::vector<std::uint8_t> DecodeEffect(std::string_view file, const MixerFormat& to) {
  MemoryFile memory{file};
  SoundDecoder decoder(memoryIo, &memory, to);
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

Tune::Tune(Resources::Stream first, std::function<Resources::Stream()> open, const MixerFormat& to,
           bool loop)
    : file_(std::make_unique<ReplayedFile>(std::move(first), std::move(open))),
      decoder_(std::make_unique<SoundDecoder>(replayedIo, file_.get(), to)),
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
        if (decoder_->Decode(SoundDecoder::kBlock) > 0) {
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
