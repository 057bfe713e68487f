#include "engine/audio/sound_length.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace yarl {
namespace {

/// Reads whole numbers out of a file, giving 0 past its end.
class Bytes {
 public:
  explicit Bytes(std::string_view file) : file_(file) {}

  std::size_t size() const { return file_.size(); }
  bool Has(std::size_t at, std::string_view text) const {
    return at <= file_.size() && file_.substr(at, text.size()) == text;
  }
  std::uint32_t At(std::size_t at) const {
    return at < file_.size() ? static_cast<unsigned char>(file_[at]) : 0;
  }
  std::uint64_t Little(std::size_t at, int count) const {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8U | At(at + i);
    return value;
  }
  std::uint64_t Big(std::size_t at, int count) const {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8U | At(at + i);
    return value;
  }
  std::size_t Find(std::string_view text, std::size_t from) const { return file_.find(text, from); }

 private:
  std::string_view file_;
};

/// What a stream of an Ogg file can make of one packet at most.
struct OggStream {
  enum class Kind { vorbis, opus };
  Kind kind = Kind::vorbis;
  double rate = 0;
  std::uint32_t samplesPerPacket = 0;
  double samples = 0;
};

/// An Opus packet's length, from its first two bytes; 120 ms, the most, when they do not tell.
std::uint32_t OpusSamples(const Bytes& file, std::size_t at, std::size_t length) {
  constexpr std::uint32_t kMost = 5760;
  if (length == 0) return kMost;
  const std::uint32_t toc = file.At(at);
  const std::uint32_t config = toc >> 3U;
  // At 48 kHz: SILK frames of 10 to 60 ms, hybrid ones of 10 or 20 ms, CELT ones of 2.5 to 20 ms.
  std::uint32_t frame = 0;
  if (config < 12) {
    frame = std::array<std::uint32_t, 4>{480, 960, 1920, 2880}[config % 4];
  } else if (config < 16) {
    frame = config % 2 == 0 ? 480 : 960;
  } else {
    frame = 120U << (config % 4);
  }
  std::uint32_t frames = 1;
  if ((toc & 3U) == 1 || (toc & 3U) == 2) frames = 2;
  if ((toc & 3U) == 3) frames = length < 2 ? 48 : std::max<std::uint32_t>(file.At(at + 1) & 63U, 1);
  return std::min(frame * frames, kMost);
}

/// Looks at every place where a page could start, whether or not its checksum holds, so that no
/// way of reading the pages finds more packets than are counted here.
std::optional<SoundLength> OggLength(const Bytes& file) {
  constexpr std::size_t kHeader = 27;
  std::map<std::uint32_t, OggStream> streams;
  const auto pageAt = [&file](std::size_t from) {
    for (std::size_t at = file.Find("OggS", from); at != std::string_view::npos;
         at = file.Find("OggS", at + 1)) {
      if (at + kHeader + file.At(at + 26) <= file.size()) return at;
    }
    return std::string_view::npos;
  };
  for (std::size_t at = pageAt(0); at != std::string_view::npos; at = pageAt(at + 1)) {
    const std::size_t segments = file.At(at + 26);
    const std::size_t body = at + kHeader + segments;
    // The first packet of a stream tells its kind; this is not the second page of a long one.
    if ((file.At(at + 5) & 1U) != 0 || segments == 0) continue;
    const auto serial = static_cast<std::uint32_t>(file.Little(at + 14, 4));
    if (file.Has(body, "\x01vorbis") && file.At(at + kHeader) >= 30) {
      const auto rate = static_cast<double>(file.Little(body + 12, 4));
      const std::uint32_t exponent = std::min<std::uint32_t>(file.At(body + 28) >> 4U, 13);
      if (rate <= 0) return std::nullopt;
      OggStream& stream = streams[serial];
      stream.rate = stream.rate > 0 ? std::min(stream.rate, rate) : rate;
      stream.samplesPerPacket = std::max(stream.samplesPerPacket, (1U << exponent) / 2);
    } else if (file.Has(body, "OpusHead")) {
      OggStream& stream = streams[serial];
      stream.kind = OggStream::Kind::opus;
      stream.rate = 48'000;
    }
  }
  if (streams.empty()) return std::nullopt;
  for (std::size_t at = pageAt(0); at != std::string_view::npos; at = pageAt(at + 1)) {
    const auto stream = streams.find(static_cast<std::uint32_t>(file.Little(at + 14, 4)));
    if (stream == streams.end()) continue;
    const std::size_t segments = file.At(at + 26);
    std::size_t data = at + kHeader + segments;
    // A packet is counted on the page where it starts.
    bool starts = (file.At(at + 5) & 1U) == 0;
    for (std::size_t i = 0; i < segments; ++i) {
      const std::size_t lacing = file.At(at + kHeader + i);
      if (starts && stream->second.kind == OggStream::Kind::vorbis) {
        stream->second.samples += stream->second.samplesPerPacket;
      } else if (starts) {
        stream->second.samples += OpusSamples(file, data, lacing);
      }
      starts = lacing < 255;
      data += lacing;
    }
  }
  double seconds = 0;
  for (const auto& [serial, stream] : streams) seconds += stream.samples / stream.rate;
  return SoundLength(seconds);
}

/// The CRC-8 that ends a FLAC frame's header.
std::uint8_t FlacCrc(const Bytes& file, std::size_t from, std::size_t to) {
  std::uint32_t crc = 0;
  for (std::size_t at = from; at < to; ++at) {
    crc ^= file.At(at);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80U) != 0 ? (crc << 1U) ^ 0x07U : crc << 1U;
    crc &= 0xFFU;
  }
  return static_cast<std::uint8_t>(crc);
}

/// The samples of the frame whose header starts there, or 0 if none does.
std::uint32_t FlacFrame(const Bytes& file, std::size_t at) {
  const std::uint32_t code = file.At(at + 2) >> 4U;
  if (code == 0) return 0;
  // The frame or sample number, coded as UTF-8 is, of one to seven bytes.
  std::size_t end = at + 4;
  const std::uint32_t lead = file.At(end);
  int more = 0;
  while (more < 8 && (lead & (0x80U >> more)) != 0) ++more;
  if (more == 1 || more == 8) return 0;
  end += more == 0 ? 1 : more;
  std::uint32_t samples = 0;
  if (code == 1) {
    samples = 192;
  } else if (code <= 5) {
    samples = 576U << (code - 2);
  } else if (code == 6) {
    samples = file.At(end) + 1;
    end += 1;
  } else if (code == 7) {
    samples = static_cast<std::uint32_t>(file.Big(end, 2)) + 1;
    end += 2;
  } else {
    samples = 256U << (code - 8);
  }
  const std::uint32_t rateCode = file.At(at + 2) & 15U;
  if (rateCode == 12) end += 1;
  if (rateCode == 13 || rateCode == 14) end += 2;
  if (end >= file.size() || FlacCrc(file, at, end) != file.At(end)) return 0;
  return samples;
}

/// Counts every frame header whose checksum holds, wherever it is, since a decoder looks for the
/// next one after a frame that it cannot read.
std::optional<SoundLength> FlacLength(const Bytes& file) {
  constexpr std::size_t kStreamInfo = 8;
  if (file.At(4) & 0x7FU) return std::nullopt;
  const auto rate = static_cast<double>(file.Big(kStreamInfo + 10, 3) >> 4U);
  if (rate <= 0) return std::nullopt;
  double samples = 0;
  for (std::size_t at = kStreamInfo; at + 1 < file.size(); ++at) {
    if (file.At(at) == 0xFF && (file.At(at + 1) & 0xFEU) == 0xF8) samples += FlacFrame(file, at);
  }
  return SoundLength(samples / rate);
}

std::optional<SoundLength> WaveLength(const Bytes& file) {
  std::uint64_t format = 0;
  std::uint64_t channels = 0;
  std::uint64_t rate = 0;
  std::uint64_t frameBytes = 0;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::uint64_t size = file.Little(at + 4, 4);
    const std::size_t body = at + 8;
    if (file.Has(at, "fmt ")) {
      format = file.Little(body, 2);
      channels = file.Little(body + 2, 2);
      rate = file.Little(body + 4, 4);
      frameBytes = file.Little(body + 12, 2);
      if (format == 0xFFFE) format = file.Little(body + 24, 2);
    } else if (file.Has(at, "data")) {
      if (rate == 0 || channels == 0 || frameBytes == 0) return std::nullopt;
      const double bytes = static_cast<double>(std::min<std::uint64_t>(size, file.size() - body));
      constexpr std::uint64_t kPcm = 1, kAdpcm = 2, kFloat = 3, kALaw = 6, kMuLaw = 7, kIma = 0x11;
      double frames = 0;
      if (format == kPcm || format == kFloat || format == kALaw || format == kMuLaw) {
        frames = bytes / static_cast<double>(frameBytes);
      } else if (format == kAdpcm || format == kIma) {
        // At least four bits to a sample.
        frames = bytes * 2 / static_cast<double>(channels);
      } else {
        return std::nullopt;
      }
      return SoundLength(frames / static_cast<double>(rate));
    }
    at = body + size + (size & 1U);
  }
  return std::nullopt;
}

/// What the mixer can take.
constexpr std::uint64_t kMostChannels = 8;

/// An 80-bit float, as AIFF gives its rate.
double Extended(const Bytes& file, std::size_t at) {
  const auto exponent = static_cast<int>(file.Big(at, 2) & 0x7FFFU);
  const auto mantissa = static_cast<double>(file.Big(at + 2, 8));
  return std::ldexp(mantissa, exponent - 16383 - 63);
}

std::optional<SoundLength> AiffLength(const Bytes& file) {
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::uint64_t size = file.Big(at + 4, 4);
    if (file.Has(at, "COMM")) {
      // The decoder makes room for as many frames as this says, whatever follows.
      const auto channels = file.Big(at + 8, 2);
      const auto frames = static_cast<double>(file.Big(at + 10, 4));
      const double rate = Extended(file, at + 16);
      if (channels == 0 || channels > kMostChannels || !(rate >= 1)) return std::nullopt;
      return SoundLength(frames / rate);
    }
    at = at + 8 + size + (size & 1U);
  }
  return std::nullopt;
}

}  // namespace

std::optional<SoundLength> DecodedLength(std::string_view file) {
  const Bytes bytes(file);
  // Told apart by their first bytes, as the decoders do, whatever the file's name says.
  if (bytes.Has(0, "OggS")) return OggLength(bytes);
  if (bytes.Has(0, "fLaC")) return FlacLength(bytes);
  if (bytes.Has(0, "RIFF") && bytes.Has(8, "WAVE")) return WaveLength(bytes);
  if (bytes.Has(0, "FORM") && (bytes.Has(8, "AIFF") || bytes.Has(8, "AIFC"))) {
    return AiffLength(bytes);
  }
  return std::nullopt;
}

}  // namespace yarl
