/*
 * Drives the game from SDL. Open makes the window, Attach moves it into the renderer, and Run
 * calls Frame until it returns kOver, then Finish. Each Frame gathers events and the bot's tap
 * into the scene's input, runs the scene with the measured delta, and compares the renderer's
 * count of drawn frames with drawn_ to tell a presented frame from a still one. That answer sets
 * how long the desktop loop waits before the next frame. The present figures are gathered along
 * the way when a report was asked for.
 */
#include "app/drivers/window_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/drivers/headless_driver.h"
#include "app/drivers/window_icon.h"
#include "engine/render/fill_count.h"
#include "game/assets/art_cache.h"
#include "game/ui/gui_manager.h"

namespace app {

namespace {
// A frame's time at 60 Hz, and how long a loop whose picture has held still for a while (or
// whose window is hidden) sleeps between frames unless an event wakes it.
constexpr double kWindowFramePeriodMs = 1000.0 / 60.0;
// At 60 Hz, 30 still frames are about half a second; a single drawn frame starts the count again.
constexpr int kStillFramesBeforeNapping = 30;
constexpr int kStillNapMs = 100;

// Keys outside this list give no value, and PumpEvents then drops them. Both Enter keys map to one
// engine key.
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
    default:
      return std::nullopt;
  }
}

bool TogglesFullscreen(const SDL_Keysym& key) {
  bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
  return key.sym == SDLK_F11 || altEnter;
}

// The screen a player sees, for the present figures.
std::string ScreenOnShow() {
  using game::GuiManager;
  // The first flag set wins, so the order decides the name when several are up; play is what
  // remains when none is.
  if (GuiManager::isPreloadShow) return "preload";
  if (GuiManager::isPortadaShow) return "title";
  if (GuiManager::isPauseShow) return "paused";
  if (GuiManager::isGameOverShow) return "gameover";
  return "play";
}

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  // A video driver named in the environment counts as a display, so SDL may be given one that
  // needs neither X11 nor Wayland.
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  if (forced && *forced) return true;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#endif
}
}  // namespace

// Pads, and a window that was not handed over, go before the subsystems they depend on. After
// Attach owned_ is empty, so its reset does nothing.
WindowDriver::~WindowDriver() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  owned_.reset();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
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
  // This plain pointer stays in use after Attach moves the ownership away: events, fullscreen and
  // size queries go through it. The backend must therefore live for as long as frames run here.
  window_ = owned_.get();
  if (!window_) return false;
  // Attach, Run and the budget read this copy, so they depend on Open having got this far.
  options_ = options;
  if (SDL_Surface* icon = WindowIcon::Create()) {
    SDL_SetWindowIcon(window_->window(), icon);
    SDL_FreeSurface(icon);
  }
  // Without controller support the keyboard and mouse still play; the added-device events
  // open every pad, the ones already plugged in too.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  return true;
}

void WindowDriver::Attach(engine::Runtime& runtime) {
  if (!owned_) return;
  if (options_.presentReport) {
    // The counter takes ownership of the window and stands in its place as the backend. Its
    // address is kept before the move, because ReportPresents reads the pixel total from it.
    auto counted = std::make_unique<engine::FillCount>(std::move(owned_));
    fill_count_ = counted.get();
    runtime.renderer().SetBackend(std::move(counted));
  } else {
    runtime.renderer().SetBackend(std::move(owned_));
  }
  // Frame relies on this: an unchanged picture leaves framesDrawn where it was, which is how a
  // still frame is recognised.
  runtime.renderer().setSkipUnchanged(true);
}

engine::Vec2 WindowDriver::Pixels(int x, int y) const {
  return window_->WindowToPixels({static_cast<float>(x), static_cast<float>(y)});
}

// Empties the queue in one go, so a frame sees all the input that came since the last one. A quit
// returns at once and leaves later events unread.
bool WindowDriver::PumpEvents(engine::Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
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
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        OnFinger(event, input);
        break;
      case SDL_KEYDOWN:
        // A held key sends repeats; dropping them makes it one press, and keeps a held F11 from
        // flipping fullscreen back and forth.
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
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        OnPad(event, input);
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(event, input);
        break;
      default:
        break;
    }
  }
  return true;
}

void WindowDriver::OnWindowEvent(const SDL_Event& event, engine::Input& input) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.FocusLost();
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      hidden_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      hidden_ = false;
      // Stays set until the next Frame swaps it for false and invalidates the renderer, so several
      // window events in one pump cost one redraw. Without it an unchanged picture would be
      // skipped and the uncovered window left stale.
      exposed_ = true;
      break;
    default:
      break;
  }
}

// Fingers come in fractions of the window; the mouse events SDL makes from them are skipped.
void WindowDriver::OnFinger(const SDL_Event& event, engine::Input& input) {
  int width = 0;
  int height = 0;
  window_->OutputSize(width, height);
  // On an output 1280 pixels wide, a touch at x 0.5 lands at pixel 640.
  engine::Vec2 at{event.tfinger.x * static_cast<float>(width),
                  event.tfinger.y * static_cast<float>(height)};
  std::int64_t finger = event.tfinger.fingerId;
  if (event.type == SDL_FINGERDOWN) touch_.Down(finger, at, input);
  if (event.type == SDL_FINGERMOTION) touch_.Move(finger, at, input);
  if (event.type == SDL_FINGERUP) touch_.Up(finger, at, input);
}

void WindowDriver::WaitForNextFrame(std::uint64_t frameStart) const {
  double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double spentMs = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) * 1000 / frequency;
  bool napping = hidden_ || still_frames_ >= kStillFramesBeforeNapping;
  // A frame that took 5 ms leaves about 11.7 ms, cut to 11 for SDL. A nap takes its full 100 ms
  // whatever the frame cost, and a remainder under 1 ms is not waited for.
  double waitMs = napping ? kStillNapMs : kWindowFramePeriodMs - spentMs;
  // With a null event SDL leaves the one that woke it in the queue, so the next PumpEvents still
  // gets it.
  if (waitMs >= 1) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitMs));
}

void WindowDriver::OnPad(const SDL_Event& event, engine::Input& input) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // In an added event `which` is a device index, while in a removed event it is the instance id.
    // That is why removal below looks the pad up by its joystick's instance id.
    if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) pads_.push_back(pad);
    return;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    std::erase_if(pads_, [&](SDL_GameController* pad) {
      // The id is read before the pad is closed, as the handle is no longer valid afterwards.
      bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == event.cdevice.which;
      if (gone) SDL_GameControllerClose(pad);
      return gone;
    });
    return;
  }
  std::optional<engine::Key> key;
  if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) key = engine::Key::GamepadA;
  if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) key = engine::Key::Escape;
  if (!key) return;
  if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    input.KeyPress(*key);
  } else {
    input.KeyRelease(*key);
  }
}

// A frame budget takes precedence when both are given; with neither, play goes on until the window
// is closed.
bool WindowDriver::BudgetSpent() const {
  if (options_.frames) return frames_ >= *options_.frames;
  if (options_.seconds) return elapsed_ >= *options_.seconds;
  return false;
}

// Drawn and read back once more, so the picture is the window as it was left.
void WindowDriver::TakeScreenshot(engine::Runtime& runtime) {
  if (options_.screenshotFile.empty()) return;
  // Stands as the error until the callback replaces it, so a capture that never reports back still
  // counts as failed. Success leaves it empty.
  screenshot_error_ = "the picture was not taken";
  runtime.renderer().CaptureScreenshot(
      options_.screenshotFile,
      [this](bool ok, const std::string& error) { screenshot_error_ = ok ? "" : error; });
  runtime.scene().input().BeginFrame();
  // A delta of zero, so the extra frame brings no play time of its own.
  runtime.scene().RunFrame(0);
}

#ifdef __EMSCRIPTEN__
namespace {
// The browser calls this once per animation frame; the page paces the frames, so none waits.
struct BrowserLoop {
  WindowDriver* driver;
  engine::Runtime* runtime;

  static void Frame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    if (loop->driver->Frame(*loop->runtime) != WindowDriver::FrameEnd::kOver) return;
    // Cancelled before Finish, so the browser does not call Frame again once the run has been
    // wrapped up.
    emscripten_cancel_main_loop();
    loop->driver->Finish(*loop->runtime);
  }
};
}  // namespace
#endif

void WindowDriver::Run(engine::Runtime& runtime) {
  if (options_.autoplay) bot_.emplace(runtime.scene());
  if (options_.presentReport) timing_.emplace();
  // Both baselines are taken just before the first frame: pictures drawn earlier do not pass for a
  // new one, and the first delta does not reach back to a counter of zero.
  drawn_ = runtime.renderer().framesDrawn();
  last_ = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
  // Never returns: this stack, the runtime on it too, stays as it is while the page runs.
  BrowserLoop loop{this, &runtime};
  emscripten_set_main_loop_arg(&BrowserLoop::Frame, &loop, 0, 1);
#else
  for (FrameEnd end = Frame(runtime); end != FrameEnd::kOver; end = Frame(runtime)) {
    // A still frame waits out its period, counted from last_, which Frame has just set; an event
    // ends the wait early. After a present the loop pauses for just 1 ms.
    if (end == FrameEnd::kStill) {
      WaitForNextFrame(last_);
    } else {
      SDL_Delay(1);
    }
  }
  Finish(runtime);
#endif
}

WindowDriver::FrameEnd WindowDriver::Frame(engine::Runtime& runtime) {
  engine::Scene& scene = runtime.scene();
  if (BudgetSpent()) return FrameEnd::kOver;
  // Opened before the pump and the bot, so that what they feed belongs to the RunFrame below.
  scene.input().BeginFrame();
  if (!PumpEvents(scene.input())) return FrameEnd::kOver;
  if (bot_) {
    if (std::optional<Tap> tap = bot_->NextTap()) HeadlessDriver::Feed(*tap, scene.input());
  }
  Uint64 now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // A long stall (dragging the window, a debugger) must not fling the balls across the cave.
  float delta = std::min(static_cast<float>((now - last_) / frequency), 0.1f);
  // Takes the uncapped time, so --seconds follows the real clock: a stall of 2 s moves the game by
  // 0.1 s but uses up 2 s of the budget.
  elapsed_ += static_cast<double>(now - last_) / frequency;
  last_ = now;
  ++frames_;
  // Ticks on still frames too, so the CPU time they burn is charged to their screen even though
  // nothing is presented.
  if (timing_) timing_->Tick(ScreenOnShow());
  engine::Renderer& renderer = runtime.renderer();
  renderer.setDrawEveryFrame(!hidden_);
  if (std::exchange(exposed_, false)) renderer.Invalidate();
  // The painter may not exist before the first picture, in which case the count starts from 0. The
  // difference after the frame is what this present drew.
  long draws_before = renderer.painter() ? renderer.painter()->draws() : 0;
  scene.RunFrame(delta);
  if (renderer.framesDrawn() == drawn_) {
    ++still_frames_;
    return FrameEnd::kStill;
  }
  still_frames_ = 0;
  drawn_ = renderer.framesDrawn();
#ifndef __EMSCRIPTEN__
  // Once the first picture is up (having painted the art it shows), the rest of the art is
  // painted beside the frames; the browser, on one thread, paints each where it is first drawn.
  if (!art_painter_) art_painter_.emplace(game::ArtCache::Textures());
#endif
  if (timing_) {
    timing_->Presented();
    draws_ += static_cast<double>(renderer.painter()->draws() - draws_before);
  }
  return FrameEnd::kPresented;
}

void WindowDriver::Finish(engine::Runtime& runtime) {
  // The background painter is let go before the extra frame for the screenshot runs.
  art_painter_.reset();
  TakeScreenshot(runtime);
  ReportPresents(runtime);
}

void WindowDriver::ReportPresents(engine::Runtime& runtime) const {
  // timing_ and fill_count_ both hang on --present-report, so this return also covers the use of
  // the counter below.
  if (!timing_) return;
  RunSummary summary;
  long presents = runtime.renderer().framesDrawn();
  summary.Add("draws_per_present", presents > 0 ? draws_ / static_cast<double>(presents) : 0.0);
  int width = 0;
  int height = 0;
  window_->OutputSize(width, height);
  // One present that fills 460800 pixels of a 640 x 360 output makes 2 screens. Starting the
  // product from a double keeps it from overflowing an int, and a zero size or no presents gives
  // 0.
  double screens = presents > 0 && width > 0 && height > 0
                       ? fill_count_->pixels() / (static_cast<double>(presents) * width * height)
                       : 0.0;
  summary.Add("screens_filled_per_present", screens);
  timing_->Report(summary);
  std::cout << summary.ToJson() << std::endl;
}

}  // namespace app
