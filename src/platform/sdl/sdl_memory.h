#pragma once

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

/// For a loader that closes it. The bytes are not copied.
inline SDL_RWops* ReaderOf(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Hands out the bytes in order, as a file would.
inline Resources::Stream StreamOf(std::string_view bytes) {
  return [bytes](std::span<char> buffer) mutable {
    const std::size_t count = std::min(buffer.size(), bytes.size());
    std::memcpy(buffer.data(), bytes.data(), count);
    bytes.remove_prefix(count);
    return count;
  };
}

/// Null when the bytes are no PNG file within the decoder's bounds, which is logged under `name`.
inline Surface DecodePicture(std::string_view name, std::string_view bytes) {
  Surface none{nullptr, &SDL_FreeSurface};
  // A missing file is the caller's to tell.
  if (bytes.empty()) return none;
  try {
    PngReader file(StreamOf(bytes));
    Surface surface{
        SDL_CreateRGBSurfaceWithFormat(0, file.size().x, file.size().y, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface};
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < file.size().y; ++y) {
      const std::span<const std::uint8_t> row = file.NextRow();
      std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch,
                  row.data(), row.size());
    }
    return surface;
  } catch (const std::runtime_error& failure) {
    Log::Error(fmt::format("The picture {} is refused: {}", name, failure.what()));
    return none;
  }
}

/// The first of the files at this path that decodes, from where they take each other's place: a
/// package's or a data folder's that is refused leaves the one that ships.
inline Surface DecodeFirstPicture(const std::string& path) {
  for (const Resources::Origin origin : Resources::Origins(path)) {
    if (auto bytes = Resources::File(path, kMostPictureFileBytes, origin)) {
      if (Surface surface = DecodePicture(path, *bytes)) return surface;
    }
  }
  return {nullptr, &SDL_FreeSurface};
}

}  // namespace yarl
