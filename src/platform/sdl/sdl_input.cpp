/*
 * Turns SDL's queued events into the game's own, a batch for each poll. `Poll` drains the queue
 * through `Read`, whose readers append to `events_`; the wheel adds its part after them, and the
 * batch is then moved out, leaving the list empty for the next. Mouse and real fingers both go
 * through `AddTouch`, which maps the window to the game's screen. A signal only sets a flag, which
 * polling turns into a quit.
 */
#include "platform/sdl/sdl_input.h"

#include <csignal>

#include "platform/sdl/sdl_display.h"

namespace yarl {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kFirstWheelFinger = 1;
constexpr int kFirstRealFinger = 3;
// Bounds the number taken from a finger's id, so that the highest, 3 + 2^30 - 1, still fits an
// int.
constexpr Uint64 kRealFingers = 1U << 30U;

// Of a type that a signal handler may write. Once set it stays so, and each later poll gives
// another quit.
volatile std::sig_atomic_t quitSignalled = 0;

void NoteSignal(int /*signal*/) { quitSignalled = 1; }

Key ToKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::escape;
    case SDLK_BACKQUOTE: return Key::backQuote;
    case SDLK_DELETE: return Key::deleteForward;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    // Many layouts have no back quote on the key where it belongs.
    default: return key.scancode == SDL_SCANCODE_GRAVE ? Key::backQuote : Key::none;
  }
}

// Holding one of these three down acts once, while a held backspace or arrow goes on acting.
bool Repeats(Key key) { return key != Key::enter && key != Key::escape && key != Key::backQuote; }

}  // namespace

SdlInput::SdlInput(const SdlWindow& window, glm::ivec2 screen)
    : window_(window), screen_(screen), wheel_(kFirstWheelFinger) {
  // Cleared before the handlers are in place, so that a signal caught by them is not wiped out.
  quitSignalled = 0;
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, &NoteSignal);
  SDL_StopTextInput();
}

std::vector<InputEvent> SdlInput::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Read(event);
  wheel_.Step(events_);
  if (quitSignalled != 0) events_.emplace_back(QuitEvent{});
  return std::exchange(events_, {});
}

void SdlInput::SetTextInput(bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

bool SdlInput::IsQuitAsked() const { return quitSignalled != 0; }

void SdlInput::Read(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ReadButton(event.button); break;
    case SDL_MOUSEMOTION: ReadMotion(event.motion); break;
    case SDL_MOUSEWHEEL: wheel_.Turn(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: ReadFinger(event.tfinger, TouchPhase::began); break;
    case SDL_FINGERMOTION: ReadFinger(event.tfinger, TouchPhase::moved); break;
    case SDL_FINGERUP: ReadFinger(event.tfinger, TouchPhase::ended); break;
    case SDL_KEYDOWN: ReadKey(event.key); break;
    case SDL_TEXTINPUT: events_.emplace_back(TextEvent{event.text.text}); break;
    case SDL_WINDOWEVENT: ReadWindow(event.window); break;
    case SDL_QUIT: events_.emplace_back(QuitEvent{}); break;
    default: break;
  }
}

void SdlInput::ReadButton(const SDL_MouseButtonEvent& button) {
  const bool down = button.state == SDL_PRESSED;
  // Other buttons never reach the exchange, so they leave `mouseDown_` alone. A release with no
  // press before it adds no touch.
  if (button.button != SDL_BUTTON_LEFT || std::exchange(mouseDown_, down) == down) return;
  AddTouch(kMouseFinger, down ? TouchPhase::began : TouchPhase::ended, Vec2(button.x, button.y));
}

void SdlInput::ReadMotion(const SDL_MouseMotionEvent& motion) {
  if (mouseDown_) AddTouch(kMouseFinger, TouchPhase::moved, Vec2(motion.x, motion.y));
}

void SdlInput::ReadFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  // A touchpad's fingers are already moving the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Made unsigned first: a negative id would give a negative remainder, which could fall on the
  // mouse's or the wheel's numbers.
  const auto number = static_cast<int>(static_cast<Uint64>(finger.fingerId) % kRealFingers);
  AddTouch(kFirstRealFinger + number, phase, Vec2(finger.x, finger.y) * window_.Size());
}

void SdlInput::ReadKey(const SDL_KeyboardEvent& press) {
  const Key key = ToKey(press.keysym);
  if (key != Key::none && (press.repeat == 0 || Repeats(key))) events_.emplace_back(KeyEvent{key});
}

void SdlInput::ReadWindow(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED: events_.emplace_back(PauseEvent{true}); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: events_.emplace_back(PauseEvent{false}); break;
    default: break;
  }
}

// The window counts y from the top, the game from the bottom. With a screen of 400 by 300 shown at
// (100, 0) and 800 by 600 large, (500, 150) is (0.5, 0.25) of the picture, (200, 75) from the top,
// and so (200, 225). A place on the bars comes out beyond the screen's edges; nothing clamps it.
void SdlInput::AddTouch(int finger, TouchPhase phase, Vec2 inWindow) {
  const Rect picture = SdlDisplay::Letterbox(screen_, window_.Size());
  const Vec2 fromTop = (inWindow - picture.origin) / picture.size * screen_;
  events_.emplace_back(TouchEvent{finger, phase, {fromTop.x, screen_.y - fromTop.y}});
}

}  // namespace yarl
