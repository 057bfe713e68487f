/*
 * Passes an address to SDL only if it parses as a web address, logs a warning when it does not or
 * when SDL fails, and turns off the screen saver.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/curl/web_address.h"

namespace yarl {

void SdlDevice::OpenUrl(const std::string& url) {
  if (!WebAddress::Parse(url)) {
    Log::Warning(fmt::format("\"{}\" is no web address, and is not opened", url));
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
  }
}

void SdlDevice::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace yarl
