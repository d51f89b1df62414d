#pragma once
// Plays in an SDL2 window: window events become input (pointer positions in output pixels),
// each frame runs with its real delta and is presented by the renderer. F11 or Alt+Enter toggles
// fullscreen. Game controllers join as they are plugged in: A (Cross) taps, Start pauses like Esc.
// --seconds or --frames end the game by itself, --screenshot writes its last frame,
// --present-report prints the present figures and how many screens of pixels a present fills. A
// frame that would look as the one on show is not presented, and the loop then waits for events
// until the next frame is due (longer once the picture has held still a while); a hidden or
// minimised window draws nothing. Touches play as the pointer. In a browser the page's animation
// frames run the frames instead of the loop.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/autoplay.h"
#include "app/cli/command_line.h"
#include "app/drivers/present_timing.h"
#include "app/drivers/touch_pointer.h"
#include "engine/render/background_painter.h"
#include "engine/render/fill_count.h"
#include "engine/render/sdl/window_backend.h"
#include "engine/runtime/runtime.h"

union SDL_Event;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace app {

class WindowDriver {
 public:
  WindowDriver() = default;
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;
  ~WindowDriver();

  bool Open(const Options& options);
  const std::string& error() const { return error_; }
  // Hands the window to the runtime's renderer; before the scene loads, so cameras see its size.
  void Attach(engine::Runtime& runtime);
  void Run(engine::Runtime& runtime);

  enum class FrameEnd { kPresented, kStill, kOver };
  // One frame of play: events, the bot's tap, the scene's frame. kOver, with no frame run, once
  // the player closed the window or the --frames or --seconds budget is spent.
  FrameEnd Frame(engine::Runtime& runtime);
  // The screenshot and the present figures, once the frames are over.
  void Finish(engine::Runtime& runtime);

  // Set when --screenshot was given and the picture could not be written.
  const std::string& screenshotError() const { return screenshot_error_; }

 private:
  // False once the player closed the window.
  bool PumpEvents(engine::Input& input);
  void OnPad(const SDL_Event& event, engine::Input& input);
  void OnWindowEvent(const SDL_Event& event, engine::Input& input);
  void OnFinger(const SDL_Event& event, engine::Input& input);
  // After a frame that presented nothing: sleeps until an event comes or the next frame is due.
  void WaitForNextFrame(std::uint64_t frameStart) const;
  bool BudgetSpent() const;
  void TakeScreenshot(engine::Runtime& runtime);
  void ReportPresents(engine::Runtime& runtime) const;
  engine::Vec2 Pixels(int x, int y) const;

  std::unique_ptr<engine::WindowBackend> owned_;
  engine::WindowBackend* window_ = nullptr;
  std::string error_;
  Options options_;
  std::vector<SDL_GameController*> pads_;
  std::optional<Autoplay> bot_;
  std::optional<PresentTiming> timing_;
  // Paints the art the first picture did not show.
  std::optional<engine::BackgroundPainter> art_painter_;
  TouchPointer touch_;
  // Frames run, real seconds since the first, the counter at the last frame, and how many
  // frames the renderer had drawn then.
  long frames_ = 0;
  double elapsed_ = 0;
  std::uint64_t last_ = 0;
  long drawn_ = 0;
  // Frames in a row that presented nothing.
  int still_frames_ = 0;
  bool hidden_ = false;
  // The window lost what it showed (uncovered, resized): the next frame is drawn.
  bool exposed_ = false;
  // Draw calls summed over presents, for the yardstick's sprite count.
  double draws_ = 0;
  // In front of the window with --present-report: the pixels each presented frame covers.
  engine::FillCount* fill_count_ = nullptr;
  std::string screenshot_error_;
};

}  // namespace app
