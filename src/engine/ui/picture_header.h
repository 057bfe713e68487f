#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace yarl {

/// The most pixels a picture may have, checked from its header before it is decoded: 64 MB once
/// decoded. The largest picture that the game ships, the ground, has 4080 x 2295 (9.4 million).
inline constexpr std::int64_t kMostPicturePixels = std::int64_t{1} << 24;
/// Twice the longest side of a shipped picture.
inline constexpr int kLongestPictureSide = 8192;

/// The most bytes of a picture's file: the largest that ships is 7 MB.
inline constexpr std::uint64_t kMostPictureFileBytes = std::uint64_t{64} << 20U;

/// Its width and height from its header, for PNG, JPEG and BMP files; empty for anything else.
std::optional<glm::ivec2> PictureSize(std::string_view file);

/// Why a picture of that size is refused, or empty if it is not.
std::optional<std::string> PictureTooLarge(glm::ivec2 size);

}  // namespace yarl
