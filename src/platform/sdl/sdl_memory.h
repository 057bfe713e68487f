#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ui/picture_header.h"

namespace yarl {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// For a loader that closes it. The bytes are not copied.
inline SDL_RWops* ReaderOf(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Null when the bytes are no picture, or one too large, which is logged under `name`. Only kinds
/// whose size can be read from their header are decoded.
inline Surface DecodePicture(std::string_view name, std::string_view bytes) {
  const std::optional<glm::ivec2> size = PictureSize(bytes);
  const std::optional<std::string> refusal =
      size ? PictureTooLarge(*size) : "it is no PNG, JPEG or BMP file";
  if (refusal) {
    // A missing file is the caller's to tell.
    if (!bytes.empty()) Log::Error(fmt::format("The picture {} is refused: {}", name, *refusal));
    return {nullptr, &SDL_FreeSurface};
  }
  return {IMG_Load_RW(ReaderOf(bytes), SDL_TRUE), &SDL_FreeSurface};
}

}  // namespace yarl
