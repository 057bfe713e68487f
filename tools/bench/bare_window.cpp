/*
 * Shows one picture in a plain SDL window and reports its launch, frame times and peak memory, as
 * a baseline for comparison. `main` prints the last SDL error if any step fails.
 */
#include <cstdlib>
#include <memory>

#include <SDL_image.h>

#include "bench/meters.h"

namespace yarl {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The yardstick: a window of the picture's size that draws the picture and nothing else.
bool Show(const char* file) {
  Owned<SDL_Surface> picture(IMG_Load(file), &SDL_FreeSurface);
  if (!picture || SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const Owned<SDL_Window> window(SDL_CreateWindow("Bare", 0, 0, picture->w, picture->h, 0),
                                 &SDL_DestroyWindow);
  const Owned<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, 0), &SDL_DestroyRenderer);
  const Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()),
                                   &SDL_DestroyTexture);
  // One check covers the window and the renderer too, since SDL makes no texture without them.
  if (!texture) return false;
  // The texture has its own copy of the pixels, so the decoded picture need not stay in memory
  // during the timing.
  picture.reset();
  const auto frame = [&] {
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    FinishDrawing(*renderer);
  };
  frame();
  ReportLaunch();
  TimeFrames(frame);
  // Linux keeps this as the highest resident size so far, so it is read after the frames.
  Report("peak", Megabytes("VmHWM:"));
  return true;
}

}  // namespace
}  // namespace yarl

int main(int argc, char** argv) {
  if (argc == 2 && yarl::Show(argv[1])) return EXIT_SUCCESS;
  std::fprintf(stderr, "usage: bare_window PICTURE\n%s\n", SDL_GetError());
  return EXIT_FAILURE;
}
