#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/sdl/drawing/png_reader.h"

namespace yarl {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Hands out the bytes in order, as a file would.
inline Resources::Stream StreamOf(std::string_view bytes) {
  return [bytes](std::span<char> buffer) mutable {
    const std::size_t count = std::min(buffer.size(), bytes.size());
    std::memcpy(buffer.data(), bytes.data(), count);
    bytes.remove_prefix(count);
    return count;
  };
}

/// Null when the file is no PNG file within the decoder's bounds, which is logged under `name`. One
/// with a side longer than `mostSide` is reduced as it is read, each pixel of the copy taken from
/// the top left of the block of the file's that it stands for, so it never costs more than the
/// copy.
inline Surface DecodePicture(std::string_view name, Resources::Stream bytes,
                             int mostSide = PngReader::kLongestSide) {
  Surface none{nullptr, &SDL_FreeSurface};
  try {
    PngReader file(std::move(bytes));
    const int every = (std::max(file.size().x, file.size().y) + mostSide - 1) / mostSide;
    const glm::ivec2 size = (file.size() + every - 1) / every;
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                    &SDL_FreeSurface};
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < file.size().y; ++y) {
      const std::span<const std::uint8_t> row = file.NextRow();
      if (y % every != 0) continue;
      auto* into =
          static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y / every} * surface->pitch;
      for (int x = 0; x < size.x; ++x)
        std::memcpy(into + 4 * x, &row[std::size_t{4} * x * every], 4);
    }
    return surface;
  } catch (const std::runtime_error& failure) {
    Log::Error(fmt::format("The picture {} is refused: {}", name, failure.what()));
    return none;
  }
}

inline Surface DecodePicture(std::string_view name, std::string_view bytes,
                             int mostSide = PngReader::kLongestSide) {
  // A missing file is the caller's to tell.
  if (bytes.empty()) return {nullptr, &SDL_FreeSurface};
  return DecodePicture(name, StreamOf(bytes), mostSide);
}

/// The first of the files at this path that decodes, from where they take each other's place: a
/// package's or a data folder's that is refused leaves the one that ships. It is read a piece at a
/// time, and reduced to `mostSide` as it is.
inline Surface DecodeFirstPicture(const std::string& path, int mostSide) {
  for (const Resources::Origin origin : Resources::Origins(path)) {
    if (auto file = Resources::Open(path, kMostPictureFileBytes, origin)) {
      if (Surface surface = DecodePicture(path, std::move(file), mostSide)) return surface;
    }
  }
  return {nullptr, &SDL_FreeSurface};
}

}  // namespace yarl
