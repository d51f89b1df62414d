#pragma once
// An SDL2 window (resizable, high-DPI aware) with a hardware renderer and vsync, falling back to
// the software renderer. Drawing uses the drawable size, which can exceed the window size.
#include <memory>
#include <string>

#include "engine/core/vec2.h"
#include "engine/render/sdl/sdl_renderer_backend.h"

struct SDL_Window;

namespace engine {

class WindowBackend : public SdlRendererBackend {
 public:
  // Needs SDL's video subsystem; null, with `error` set, when no window can be opened.
  static std::unique_ptr<WindowBackend> Create(const char* title, int width, int height,
                                               std::string& error);
  ~WindowBackend() override;

  SDL_Window* window() const { return window_; }
  void Present() override;

  bool isFullscreen() const;
  void ToggleFullscreen();
  // Window coordinates (mouse events) to output pixels.
  Vec2 WindowToPixels(Vec2 point) const;

 private:
  WindowBackend(SDL_Window* window, SDL_Renderer* renderer)
      : SdlRendererBackend(renderer), window_(window) {}

  SDL_Window* window_;
};

}  // namespace engine
