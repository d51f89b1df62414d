#pragma once
// Where frames are drawn: an SDL_Renderer plus the output it draws to. The window and the
// offscreen surface differ only here; every drawing call is the same.
#include <vector>

#include "engine/render/pixel_buffer.h"

struct SDL_Renderer;

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual SDL_Renderer* sdl() const = 0;
  // Output size in pixels (the drawable size on high-DPI screens).
  virtual void OutputSize(int& width, int& height) const = 0;
  // Shows the frame; a no-op offscreen.
  virtual void Present() = 0;
  // The frame drawn so far, before presenting.
  PixelBuffer ReadPixels() const;
};

}  // namespace engine
