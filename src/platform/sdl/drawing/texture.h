#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <SDL.h>

#include "platform/sdl/drawing/painter.h"

namespace yarl {

using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// For `Pixel`s. Throws when the renderer refuses.
inline Texture MakeTexture(SDL_Renderer& renderer, glm::ivec2 size) {
  SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  if (!texture) throw std::runtime_error(SDL_GetError());
  return {texture, &SDL_DestroyTexture};
}

/// What a `Pixel` is multiplied by. Light that covers nothing is added.
inline SDL_Color ToMultiplier(Colour tint, bool additive = false) {
  const auto byte = [](float share) { return static_cast<Uint8>(std::lround(share * 255)); };
  const auto share = [](float value) { return value > 0 ? std::min(value, 1.f) : 0; };
  const float alpha = share(tint.a);
  return {byte(share(tint.r) * alpha), byte(share(tint.g) * alpha), byte(share(tint.b) * alpha),
          byte(additive ? 0 : alpha)};
}

}  // namespace yarl
