#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

namespace yarl {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// For a loader that closes it. The bytes are not copied.
inline SDL_RWops* ReaderOf(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Null when the bytes are no picture.
inline Surface DecodePicture(std::string_view bytes) {
  return {IMG_Load_RW(ReaderOf(bytes), SDL_TRUE), &SDL_FreeSurface};
}

}  // namespace yarl
