#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"

namespace yarl {

/// The longest side of a picture that its decoder reads: the renderer's largest texture, and twice
/// the longest side of a picture that ships (the ground's 4080).
inline constexpr int kLongestPictureSide = 8192;

/// The most bytes of a picture's file: what one at the longest sides takes, of 8-bit RGBA stored
/// without compression (256 MiB and a filter byte to each row), and a megabyte for its chunks.
inline constexpr std::uint64_t kMostPictureFileBytes =
    std::uint64_t{kLongestPictureSide} * (4 * kLongestPictureSide + 1) + (std::uint64_t{1} << 20U);

/// Its width and height from a PNG file's header, the only kind of picture that the game draws;
/// empty for anything else.
std::optional<glm::ivec2> PictureSize(std::string_view file);

}  // namespace yarl
