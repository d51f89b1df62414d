#pragma once
// Plays in an SDL2 window: window events become input, each frame runs with its real delta.
#include <string>

#include "app/command_line.h"
#include "engine/runtime/runtime.h"

struct SDL_Window;

namespace app {

class WindowDriver {
 public:
  WindowDriver() = default;
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;
  ~WindowDriver();

  bool Open(const Options& options);
  const std::string& error() const { return error_; }
  void Run(engine::Runtime& runtime);

 private:
  // False once the player closed the window.
  bool PumpEvents(engine::Input& input);

  SDL_Window* window_ = nullptr;
  std::string error_;
};

}  // namespace app
