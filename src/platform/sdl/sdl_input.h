#pragma once

#include <vector>

#include "engine/ports/input_source.h"
#include "platform/desktop/wheel_pinch.h"
#include "platform/sdl/sdl_window.h"

namespace yarl {

/// Touches, keys and what happens to the window. The mouse is one finger and its wheel a pinch;
/// SIGHUP, SIGINT and SIGTERM ask for a quit, as closing the window does.
class SdlInput final : public InputSource {
 public:
  /// `screen` is the game's size, which the window shows as large as it fits.
  SdlInput(const SdlWindow& window, glm::ivec2 screen);

  std::vector<InputEvent> Poll() override;
  void SetTextInput(bool wanted) override;
  /// By a signal. A closed window is seen only between frames.
  bool IsQuitAsked() const override;

 private:
  void Read(const SDL_Event& event);
  void ReadButton(const SDL_MouseButtonEvent& button);
  void ReadMotion(const SDL_MouseMotionEvent& motion);
  void ReadFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase);
  void ReadKey(const SDL_KeyboardEvent& press);
  void ReadWindow(const SDL_WindowEvent& change);
  void AddTouch(int finger, TouchPhase phase, Vec2 inWindow);

  const SdlWindow& window_;
  Vec2 screen_;
  WheelPinch wheel_;
  bool mouseDown_ = false;
  std::vector<InputEvent> events_;
};

}  // namespace yarl
