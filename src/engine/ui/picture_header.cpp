#include "engine/ui/picture_header.h"

#include <fmt/core.h>

namespace yarl {
namespace {

std::uint32_t ByteAt(std::string_view file, std::size_t at) {
  return at < file.size() ? static_cast<unsigned char>(file[at]) : 0;
}

std::uint32_t Big(std::string_view file, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8U | ByteAt(file, at + i);
  return value;
}

std::uint32_t Little(std::string_view file, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8U | ByteAt(file, at + i);
  return value;
}

std::optional<glm::ivec2> Sized(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t kMost = std::int64_t{1} << 30;
  if (width <= 0 || height <= 0 || width > kMost || height > kMost) return std::nullopt;
  return glm::ivec2(width, height);
}

/// The first frame's size: a decoder makes room for it before it reads the frame.
std::optional<glm::ivec2> JpegSize(std::string_view file) {
  for (std::size_t at = 2; at + 4 <= file.size();) {
    if (ByteAt(file, at) != 0xFF) return std::nullopt;
    const std::uint32_t marker = ByteAt(file, at + 1);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // Markers without a length.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return Sized(Big(file, at + 7, 2), Big(file, at + 5, 2));
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;
    at += 2 + Big(file, at + 2, 2);
  }
  return std::nullopt;
}

std::optional<glm::ivec2> BitmapSize(std::string_view file) {
  const std::uint32_t header = Little(file, 14, 4);
  if (header == 12) return Sized(Little(file, 18, 2), Little(file, 20, 2));
  // A height below 0 is a picture stored from its top.
  const auto width = static_cast<std::int32_t>(Little(file, 18, 4));
  const auto height = static_cast<std::int32_t>(Little(file, 22, 4));
  return Sized(width, height < 0 ? -std::int64_t{height} : height);
}

}  // namespace

std::optional<glm::ivec2> PictureSize(std::string_view file) {
  constexpr std::size_t kPngHeader = 24;
  if (file.starts_with("\x89PNG\r\n\x1a\n") && file.size() >= kPngHeader &&
      file.substr(12, 4) == "IHDR") {
    return Sized(Big(file, 16, 4), Big(file, 20, 4));
  }
  if (file.starts_with("\xFF\xD8")) return JpegSize(file);
  if (file.starts_with("BM")) return BitmapSize(file);
  return std::nullopt;
}

std::optional<std::string> PictureTooLarge(glm::ivec2 size) {
  if (size.x > kLongestPictureSide || size.y > kLongestPictureSide) {
    return fmt::format("it is {} x {} pixels, and a side may have {}", size.x, size.y,
                       kLongestPictureSide);
  }
  if (std::int64_t{size.x} * size.y > kMostPicturePixels) {
    return fmt::format("it is {} x {} pixels, and a picture may have {} million", size.x, size.y,
                       kMostPicturePixels / 1'000'000);
  }
  return std::nullopt;
}

}  // namespace yarl
