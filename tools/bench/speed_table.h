#pragma once

namespace yarl {

/// Measures the game against a bare window, prints each figure beside its bar, and answers whether
/// all of them hold. Without a display it starts one of its own.
bool PrintSpeedTable();

}  // namespace yarl
