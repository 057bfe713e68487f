/*
 * Builds FLAC, WAV and PNG files in memory, field by field, whose headers may promise more than
 * the contents hold. Numbers go through `BigEndian` for FLAC and PNG and through `Bytes` for WAV.
 * A checksum is appended once the bytes it covers are complete, so it matches even where the
 * claimed size does not.
 */
#include "support/media.h"

#include <algorithm>

#include <zlib.h>

#include "support/zip.h"

namespace yarl {
namespace {

/// Highest byte first.
std::string BigEndian(std::uint64_t number, int count) {
  std::string bytes;
  for (int i = count - 1; i >= 0; --i) bytes += static_cast<char>(number >> (8 * i) & 255U);
  return bytes;
}

std::uint8_t Crc8(const std::string& bytes) {
  std::uint32_t crc = 0;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80U) != 0 ? (crc << 1U) ^ 0x07U : crc << 1U;
    crc &= 0xFFU;
  }
  return static_cast<std::uint8_t>(crc);
}

// Starts from zero and takes the highest bit first. Each byte enters at the top of the 16 bits;
// the shifts may leave bits above them, which do no harm before the mask because the test looks at
// bit 15 alone.
std::uint16_t Crc16(const std::string& bytes) {
  std::uint32_t crc = 0;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 8U;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 0x8000U) != 0 ? (crc << 1U) ^ 0x8005U : crc << 1U;
    }
    crc &= 0xFFFFU;
  }
  return static_cast<std::uint16_t>(crc);
}

/// As FLAC spells a frame's number, in the manner of UTF-8.
std::string FrameNumber(std::uint32_t number) {
  if (number < 0x80) return std::string(1, static_cast<char>(number));
  std::string tail;
  int bytes = 1;
  // 128 leaves its low six bits, all zero, in the tail as 0x80; the 2 that remains fits beside the
  // two-byte lead 0xC0, which gives 0xC2 0x80.
  do {
    tail.insert(tail.begin(), static_cast<char>(0x80U | (number & 0x3FU)));
    number >>= 6U;
    ++bytes;
  } while (number >= (1U << (7 - bytes)));
  const std::uint32_t lead = (0xFFU << (8 - bytes)) & 0xFFU;
  return static_cast<char>(lead | number) + tail;
}

std::string PngChunk(const std::string& type, const std::string& body) {
  return BigEndian(body.size(), 4) + type + body + BigEndian(Crc(type + body), 4);
}

}  // namespace

std::string SilentFlac(std::uint64_t samples, int rate, std::uint64_t claimed) {
  constexpr std::uint64_t kLongestFrame = 65535;
  std::string file = "fLaC";
  file += BigEndian(0x80'000022, 4);
  // The smallest and largest block are alike, and the frame sizes are 0, which means unknown, as
  // does the zero MD5 below.
  file += BigEndian(kLongestFrame, 2) + BigEndian(kLongestFrame, 2) + BigEndian(0, 6);
  // The rate, one channel, 16 bits and the number of samples, in 20, 3, 5 and 36 bits.
  file += BigEndian(static_cast<std::uint64_t>(rate) << 44U | 15ULL << 36U | claimed, 8);
  file += std::string(16, '\0');
  for (std::uint32_t frame = 0; samples > 0; ++frame) {
    const std::uint64_t length = std::min(samples, kLongestFrame);
    samples -= length;
    // 0x70 says that the length, less one, follows in 16 bits; the rate and the sample size are
    // left to the stream's header. The explicit 4 keeps the zero byte at the end of the literal.
    // 100,000 samples make frames of 65,535 and 34,465.
    std::string header =
        std::string("\xFF\xF8\x70\x00", 4) + FrameNumber(frame) + BigEndian(length - 1, 2);
    header += static_cast<char>(Crc8(header));
    // One subframe that holds a single value for all its samples, which is 0.
    const std::string whole = header + std::string(3, '\0');
    file += whole + BigEndian(Crc16(whole), 2);
  }
  return file;
}

std::string SilentWave(std::uint64_t frames, int rate, std::uint32_t claimedBytes) {
  const std::string format =
      Bytes(1, 2) + Bytes(1, 2) + Bytes(rate, 4) + Bytes(2 * rate, 4) + Bytes(2, 2) + Bytes(16, 2);
  const std::string samples(2 * frames, '\0');
  // The claim goes into the data chunk alone, while the RIFF size counts the bytes that are there.
  const std::string body =
      "WAVEfmt " + Bytes(format.size(), 4) + format + "data" + Bytes(claimedBytes, 4) + samples;
  return "RIFF" + Bytes(body.size(), 4) + body;
}

std::string PngOfSize(int width, int height) {
  const std::string header =
      BigEndian(width, 4) + BigEndian(height, 4) + "\x08\x06" + std::string(3, '\0');
  // A filter byte, then four bytes for each RGBA pixel.
  const std::string row(1 + std::size_t{4} * width, '\0');
  std::string packed(compressBound(row.size()), '\0');
  uLongf size = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(row.data()), row.size());
  packed.resize(size);
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", packed) +
         PngChunk("IEND", "");
}

}  // namespace yarl
