/*
 * Opens the game's window with a renderer that waits for the display's refresh. The constructor
 * starts video first, with the hints set before it, and throws if a step fails; what was already
 * opened is then released, renderer before window before video.
 */
#include "platform/sdl/sdl_window.h"

#include <string_view>

#include <fmt/core.h>

#include "platform/sdl/sdl_memory.h"

namespace yarl {
namespace {

constexpr int kSmallestSide = 200;
/// What a window manager shows of an icon at the most; a larger file is reduced as it is read.
constexpr int kLongestIconSide = 256;

// Must run before video starts, which is when the driver is picked. An environment variable for a
// hint wins over the value given here.
void SetHints() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise a finger would arrive twice, as itself and as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Named, so that SDL does not fall back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER,
              SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
}

// Still needed with the drivers named, as the environment can choose one of these.
bool ShowsNothing(std::string_view driver) {
  return driver == "dummy" || driver == "offscreen" || driver == "evdev";
}

[[noreturn]] void ThrowNoDisplay() {
  throw std::runtime_error(
      "there is no display to open a window on; for pictures without one, "
      "run: printf 'wait 3\\nshot game.png\\n' | build/bin/playtest");
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, glm::ivec2 size) {
  StartVideo();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) {
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  }
  // The renderer is null if either call failed, so one check covers both.
  if (!renderer_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
}

void SdlWindow::StartVideo() {
  SetHints();
  try {
    video_.emplace(SDL_INIT_VIDEO);
  } catch (const std::runtime_error&) {
    ThrowNoDisplay();
  }
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) ThrowNoDisplay();
}

void SdlWindow::SetIcon(const std::string& file) {
  const Surface icon = DecodeFirstPicture(file, kLongestIconSide);
  // SDL keeps its own copy, so the surface may go on return. If no file decodes, the icon stays as
  // it was.
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

Vec2 SdlWindow::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

}  // namespace yarl
