/*
 * Reads the picture drawn so far into a new buffer of the output size, as R, G, B, A bytes.
 */
#include "engine/render/render_backend.h"

#include <SDL.h>

namespace engine {

PixelBuffer RenderBackend::ReadPixels() const {
  int width = 0;
  int height = 0;
  OutputSize(width, height);
  PixelBuffer pixels(width, height);
  SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch());
  return pixels;
}

}  // namespace engine
