#pragma once
// Plays in an SDL2 window: window events become input (pointer positions in output pixels),
// each frame runs with its real delta and is presented by the renderer. F11 or Alt+Enter toggles
// fullscreen.
#include <memory>
#include <string>

#include "app/command_line.h"
#include "engine/render/window_backend.h"
#include "engine/runtime/runtime.h"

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

 private:
  // False once the player closed the window.
  bool PumpEvents(engine::Input& input);
  engine::Vec2 Pixels(int x, int y) const;

  std::unique_ptr<engine::WindowBackend> owned_;
  engine::WindowBackend* window_ = nullptr;
  std::string error_;
};

}  // namespace app
