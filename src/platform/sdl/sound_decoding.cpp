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

/// A file that is read forward and opened again to go back.
class ReplayedFile {
 public:
  explicit ReplayedFile(std::function<Resources::Stream()> open)
      : open_(std::move(open)), stream_(Reopened()) {}

  bool IsOpen() const { return static_cast<bool>(stream_); }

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
    const std::optional<std::int64_t> base = whence == RW_SEEK_SET   ? 0
                                             : whence == RW_SEEK_CUR ? at_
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

  static ReplayedFile& Of(SDL_RWops* reader) {
    return *static_cast<ReplayedFile*>(reader->hidden.unknown.data1);
  }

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

}  // namespace

std::vector<std::uint8_t> DecodeEffect(std::string_view file, const MixerFormat& to) {
  MemoryFile memory{file};
  SF_INFO info{};
  const SoundFile sound(sf_open_virtual(&memoryIo, SFM_READ, &info, &memory), &sf_close);
  if (!sound) {
    throw std::runtime_error(
        fmt::format("it is no sound file that can be decoded ({})", sf_strerror(nullptr)));
  }
  if (info.samplerate < 1 || info.samplerate > kHighestRate) {
    throw std::runtime_error(
        fmt::format("its rate of {} samples a second is past {}", info.samplerate, kHighestRate));
  }
  if (info.channels < 1 || info.channels > kMostChannels) {
    throw std::runtime_error(
        fmt::format("it has {} channels, and the most are {}", info.channels, kMostChannels));
  }
  const int channels = info.channels;
  const int speakers = std::min(channels, 2);
  const AudioStream converter(
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(speakers), info.samplerate, to.format,
                         static_cast<Uint8>(to.speakers), to.rate),
      &SDL_FreeAudioStream);
  if (!converter) throw std::runtime_error(SDL_GetError());

  constexpr sf_count_t kBlock = 4096;
  std::vector<float> block(static_cast<std::size_t>(kBlock * channels));
  std::vector<float> folded(channels > 2 ? static_cast<std::size_t>(kBlock * 2) : 0);
  const sf_count_t most = sf_count_t{info.samplerate} * kLongestWholeSound.count();
  sf_count_t done = 0;
  const auto put = [&converter](std::span<const float> samples) {
    if (SDL_AudioStreamPut(converter.get(), samples.data(),
                           static_cast<int>(samples.size_bytes())) != 0) {
      throw std::runtime_error(SDL_GetError());
    }
  };
  while (done < most) {
    const sf_count_t count =
        sf_readf_float(sound.get(), block.data(), std::min(kBlock, most - done));
    if (count <= 0) break;
    done += count;
    std::span<const float> samples(block.data(), static_cast<std::size_t>(count * channels));
    if (channels > 2) {
      const std::span<float> into(folded.data(), static_cast<std::size_t>(count * 2));
      Fold(samples, channels, into);
      samples = into;
    }
    put(samples);
  }
  // The resampler holds back the last of the samples, which silence after them lets out.
  const std::vector<float> silence(static_cast<std::size_t>(info.samplerate / 10 + 1) * speakers);
  put(silence);
  SDL_AudioStreamFlush(converter.get());
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(to.format) / 8) *
                                 static_cast<std::size_t>(to.speakers);
  const auto frames = static_cast<std::size_t>(done * to.rate / info.samplerate);
  std::vector<std::uint8_t> mixed(
      static_cast<std::size_t>(std::max(SDL_AudioStreamAvailable(converter.get()), 0)));
  const int taken =
      SDL_AudioStreamGet(converter.get(), mixed.data(), static_cast<int>(mixed.size()));
  mixed.resize(std::min(static_cast<std::size_t>(std::max(taken, 0)), frames * frameBytes));
  if (mixed.empty()) throw std::runtime_error("it holds no samples");
  return mixed;
}

SDL_RWops* StreamedReader(std::function<Resources::Stream()> open) {
  auto file = std::make_unique<ReplayedFile>(std::move(open));
  if (!file->IsOpen()) return nullptr;
  SDL_RWops* reader = SDL_AllocRW();
  if (!reader) return nullptr;
  reader->type = SDL_RWOPS_UNKNOWN;
  // The reader's close frees it.
  reader->hidden.unknown.data1 = file.release();
  reader->size = [](SDL_RWops* self) -> Sint64 {
    return ReplayedFile::Of(self).Size().value_or(-1);
  };
  reader->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    return ReplayedFile::Of(self).Seek(offset, whence).value_or(-1);
  };
  reader->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) {
    std::size_t bytes = 0;
    if (size == 0 || __builtin_mul_overflow(size, count, &bytes)) return std::size_t{0};
    return ReplayedFile::Of(self).Read({static_cast<char*>(into), bytes}) / size;
  };
  reader->write = [](SDL_RWops* /*self*/, const void* /*from*/, std::size_t /*size*/,
                     std::size_t /*count*/) {
    SDL_SetError("the game's data is read only");
    return std::size_t{0};
  };
  reader->close = [](SDL_RWops* self) {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): handed over to the reader above.
    delete &ReplayedFile::Of(self);
    SDL_FreeRW(self);
    return 0;
  };
  return reader;
}

}  // namespace yarl
