#pragma once

namespace yarl {

class Display;

/// Draws the world and the screen canvases as they stand, up to the display's `EndFrame`.
void DrawCanvases(Display& display);

}  // namespace yarl
