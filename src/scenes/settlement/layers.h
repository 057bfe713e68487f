#pragma once

/// The order in which the game scene's canvases are drawn.
namespace yarl::layers {

inline constexpr int kLand = 0;
/// Arrows and gulls.
inline constexpr int kAir = 1;
inline constexpr int kSigns = 2;

inline constexpr int kHud = 5;
inline constexpr int kWindows = 10;
inline constexpr int kTutorial = 15;
/// Above every window and offer, for what the player must not miss.
inline constexpr int kNotices = 150;

}  // namespace yarl::layers
