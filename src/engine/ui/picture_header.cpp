/*
 * Reads width and height from a PNG's first bytes, without decoding pixels.
 */
#include "engine/ui/picture_header.h"

namespace yarl {
namespace {

// Bytes past the end read as zero, so no index goes out of bounds.
std::uint32_t ByteAt(std::string_view file, std::size_t at) {
  return at < file.size() ? static_cast<unsigned char>(file[at]) : 0;
}

// Most significant byte first: 0, 0, 1, 44 give 300.
std::uint32_t Big(std::string_view file, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8U | ByteAt(file, at + i);
  return value;
}

std::optional<glm::ivec2> Sized(std::int64_t width, std::int64_t height) {
  // Keeps both sides within an int's range before they are narrowed.
  constexpr std::int64_t kMost = std::int64_t{1} << 30;
  if (width <= 0 || height <= 0 || width > kMost || height > kMost) return std::nullopt;
  return glm::ivec2(width, height);
}

}  // namespace

std::optional<glm::ivec2> PictureSize(std::string_view file) {
  constexpr std::size_t kPngHeader = 24;
  if (file.starts_with("\x89PNG\r\n\x1a\n") && file.size() >= kPngHeader &&
      file.substr(12, 4) == "IHDR") {
    return Sized(Big(file, 16, 4), Big(file, 20, 4));
  }
  return std::nullopt;
}

}  // namespace yarl
