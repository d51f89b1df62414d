/*
 * Feeds SDL window events to the engine's input and drives the frame loop with measured time. Open
 * makes the window and has to succeed first, since the event code goes through window_; Attach
 * then moves the window into the runtime's renderer, while window_ keeps a plain pointer to it.
 * Run repeats until PumpEvents reports a quit.
 */
#include "app/window_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace app {

namespace {
std::optional<engine::Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE:
      return engine::Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return engine::Key::Enter;
    case SDLK_UP:
      return engine::Key::Up;
    case SDLK_ESCAPE:
      return engine::Key::Escape;
    case SDLK_F11:
      return engine::Key::F11;
    case SDLK_F3:
      return engine::Key::Debug;
    default:
      return std::nullopt;
  }
}

bool TogglesFullscreen(const SDL_Keysym& key) {
  bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
  return key.sym == SDLK_F11 || altEnter;
}

// A non-empty SDL_VIDEODRIVER counts as a display, so a driver picked by hand starts without
// DISPLAY or WAYLAND_DISPLAY; an empty one is taken as unset.
bool HasDisplay() {
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  if (forced && *forced) return true;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}
}  // namespace

WindowDriver::~WindowDriver() {
  // The window has to go before the video subsystem it lives in; after Attach, owned_ is already
  // empty and this does nothing.
  owned_.reset();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowDriver::Open(const Options& options) {
  if (!HasDisplay()) {
    error_ = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  owned_ = engine::WindowBackend::Create("Quibbo", options.width, options.height, error_);
  // Kept apart from owned_, which Attach empties.
  window_ = owned_.get();
  return window_ != nullptr;
}

void WindowDriver::Attach(engine::Runtime& runtime) {
  if (owned_) runtime.renderer().SetBackend(std::move(owned_));
}

engine::Vec2 WindowDriver::Pixels(int x, int y) const {
  return window_->WindowToPixels({static_cast<float>(x), static_cast<float>(y)});
}

bool WindowDriver::PumpEvents(engine::Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches, marked with SDL_TOUCH_MOUSEID; those do not
        // count as clicks.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          input.PointerPress(Pixels(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          input.PointerRelease(Pixels(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        input.PointerMove(Pixels(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
        // A held key sends repeated key-down events; only the first is passed on.
        if (event.key.repeat) break;
        // Alt+Enter must not also count as a tap.
        if (TogglesFullscreen(event.key.keysym)) {
          window_->ToggleFullscreen();
          break;
        }
        if (auto key = KeyFor(event.key.keysym.sym)) input.KeyPress(*key);
        break;
      case SDL_KEYUP:
        if (auto key = KeyFor(event.key.keysym.sym)) input.KeyRelease(*key);
        break;
      default:
        break;
    }
  }
  return true;
}

void WindowDriver::Run(engine::Runtime& runtime) {
  engine::Scene& scene = runtime.scene();
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (true) {
    scene.input().BeginFrame();
    if (!PumpEvents(scene.input())) break;
    Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (dragging the window, a debugger) must not fling the balls across the cave.
    float delta = std::min(static_cast<float>((now - last) / frequency), 0.1f);
    // Moving last up to now drops the time cut off by the cap: a 2 s stall plays as 0.1 s and is
    // not made up later.
    last = now;
    scene.RunFrame(delta);
    SDL_Delay(1);
  }
}

}  // namespace app
