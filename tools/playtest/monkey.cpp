/*
 * Plays at random, one act at a time, each after the game is ready for it. Act rolls for the kind
 * of act, and the helpers roll again for where, what or how long. All of them draw from one
 * generator seeded by the driver, so an added or dropped roll changes everything that follows
 * under the same seed.
 */
#include "playtest/monkey.h"

#include <array>
#include <cmath>

#include "playtest/targets.h"

namespace yarl {
namespace {

constexpr std::array kKeys{Key::enter, Key::backQuote, Key::backspace, Key::deleteForward,
                           Key::left,  Key::right,     Key::home,      Key::end};
constexpr std::array kTexts{"Astrid",
                            " ",
                            "Ярл",
                            "\"\\/{}",
                            "<color=#ff0000>",
                            "%s%n",
                            "🛶",
                            "wood",
                            "a very long name indeed"};

}  // namespace

void Monkey::Play(int actions) {
  for (int action = 0; action < actions && driver_.IsRunning(); ++action) {
    driver_.WaitForGame();
    Act();
  }
}

void Monkey::Act() {
  // The bounds add up: of 100 rolls 60 tap, 6 touch, 9 drag, 3 pinch, 6 use the keyboard and the
  // last 16 wait.
  const std::size_t percent = Roll(100);
  if (percent < 60) return TapSomething();
  if (percent < 66) return driver_.Touch(AnyPoint());
  if (percent < 75) return DragSomething();
  // The exponent makes zooming in and out equally likely, from a quarter to just under four times.
  if (percent < 78) return driver_.Pinch(std::exp2(Between(-2, 2)));
  if (percent < 84) return UseKeyboard();
  Linger();
}

void Monkey::TapSomething() {
  const Object* control = AnyControl();
  control ? driver_.Tap(*control) : Linger();
}

void Monkey::DragSomething() {
  Vec2 from = AnyPoint();
  if (const Object* control = Roll(2) == 0 ? AnyControl() : nullptr) {
    from = TargetOn(*control).point;
    // A target's point is measured from the bottom and a drag's from the top. On a screen 1000
    // high, 300 becomes 700.
    from.y = static_cast<float>(driver_.options.size.y) - from.y;
  }
  driver_.Drag(from, AnyPoint());
}

void Monkey::UseKeyboard() {
  Roll(2) == 0 ? driver_.Press(kKeys[Roll(kKeys.size())])
               : driver_.Type(kTexts[Roll(kTexts.size())]);
}

/// Mostly for about the length of a fade, and now and then for long enough to fill a store a
/// little.
void Monkey::Linger() { driver_.Wait(Between(0, Roll(10) == 0 ? 20 : 1)); }

const Object* Monkey::AnyControl() {
  auto items = Inspection::Items();
  std::erase_if(items, [](const Inspection::Item& item) { return !item.tappable; });
  return items.empty() ? nullptr : items[Roll(items.size())].object.Get();
}

Vec2 Monkey::AnyPoint() { return Vec2{Between(0, 1), Between(0, 1)} * Vec2(driver_.options.size); }

std::size_t Monkey::Roll(std::size_t sides) { return dice_() % sides; }

float Monkey::Between(float min, float max) {
  // The upper end is never rolled: between 0 and 1 the most is 0.9999, which keeps AnyPoint inside
  // the screen.
  constexpr std::size_t kSteps = 10'000;
  return std::lerp(min, max, static_cast<float>(Roll(kSteps)) / kSteps);
}

}  // namespace yarl
