#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace yarl {

enum class Key {
  none = 0,
  backspace = 8,
  enter = 13,
  /// Also a phone's back key.
  escape = 27,
  backQuote = 96,
  deleteForward = 127,
  left = 256,
  right,
  home,
  end,
};

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
  int finger = 0;
  TouchPhase phase = TouchPhase::began;
  /// Pixels from the bottom left of the screen.
  Vec2 position;
};
struct KeyEvent {
  Key key = Key::none;
};
struct TextEvent {
  std::string text;
};
struct PauseEvent {
  bool paused = true;
};
struct QuitEvent {};

using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, PauseEvent, QuitEvent>;

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// What happened since the last frame.
  virtual std::vector<InputEvent> Poll() = 0;
  virtual Vec2 Acceleration() const { return {}; }
  /// On while an input field has the focus; a phone shows its keyboard.
  virtual void SetTextInput(bool /*wanted*/) {}
  /// Whether a quit has been asked for that `Poll` will bring. A wait that holds up the frame gives
  /// way to it.
  virtual bool IsQuitAsked() const { return false; }
};

/// Hands on the events that a program gives it.
class QueuedInput final : public InputSource {
 public:
  void Push(InputEvent event) { events_.push_back(std::move(event)); }
  std::vector<InputEvent> Poll() override { return std::exchange(events_, {}); }
  Vec2 Acceleration() const override { return acceleration; }

  Vec2 acceleration;

 private:
  std::vector<InputEvent> events_;
};

}  // namespace yarl
