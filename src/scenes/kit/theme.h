#pragma once

#include "engine/ui/text.h"

/// The one source of colours, type and sizes. Lengths are units of the reference canvas.
namespace yarl::theme {

inline constexpr Colour kInk = Colour::Hex(0x2b1d16);
inline constexpr Colour kTimber = Colour::Hex(0x7c4c2b);
inline constexpr Colour kParchment = Colour::Hex(0xf8edd2);
inline constexpr Colour kFjord = Colour::Hex(0x4d9fb4);
inline constexpr Colour kDeepFjord = Colour::Hex(0x24587a);
inline constexpr Colour kBanner = Colour::Hex(0xb8402f);
inline constexpr Colour kGold = Colour::Hex(0xe6b545);
inline constexpr Colour kGo = Colour::Hex(0x86c04f);
inline constexpr Colour kAlarm = Colour::Hex(0xff7a55);
inline constexpr Colour kDimming = Colour::Hex(0x140d09, 0.6f);

inline constexpr Vec2 kCanvas{1280, 720};
inline constexpr int kSmallestText = 18;
inline constexpr float kSmallestTarget = 56;
inline constexpr float kButtonHeight = 64;

/// A kind of lettering. It shrinks to fit its rectangle, down to the smallest readable size.
struct Type {
  const char* font;
  int size;
  Colour colour;
  float outline = 0;
  TextStyle::Overflow overflow = TextStyle::Overflow::extend;

  constexpr Type Sized(int newSize) const { return {font, newSize, colour, outline, overflow}; }
  constexpr Type In(Colour newColour) const { return {font, size, newColour, outline, overflow}; }
};

inline constexpr Type kTitle{"title", 32, kParchment, 2};
inline constexpr Type kHeading{"title", 26, kInk};
inline constexpr Type kButtonLabel{"title", 26, kParchment, 2};
inline constexpr Type kBody{"body", 22, kInk, 0, TextStyle::Overflow::wrap};
inline constexpr Type kLabel{"bold", 22, kInk};
/// For dark ground.
inline constexpr Type kNumber{"bold", 24, {}};
/// For any ground.
inline constexpr Type kFloating{"bold", 24, {}, 2};
/// The name under a sign or a round button.
inline constexpr Type kTag{"bold", 19, kParchment, 3};

}  // namespace yarl::theme
