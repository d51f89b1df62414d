/*
 * Builds a memory surface with a software renderer on it and owns both. The destructor destroys
 * the renderer itself, because the base destructor would do so only after the surface was freed.
 */
#include "engine/render/sdl/surface_backend.h"

#include <SDL.h>

namespace engine {

namespace {
// 67,108,864 pixels: 8192 x 8192 just passes, and takes 256 MiB at four bytes a pixel.
constexpr long kSurfaceMostPixels = 1L << 26;
}  // namespace

std::unique_ptr<SurfaceBackend> SurfaceBackend::Create(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0 || static_cast<long>(width) * height > kSurfaceMostPixels) {
    error = "an offscreen picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels cannot be made";
    return nullptr;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    error = SDL_GetError();
    // SDL ignores a null surface here, so one path serves both failures.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SurfaceBackend>(new SurfaceBackend(surface, renderer));
}

SurfaceBackend::~SurfaceBackend() {
  DestroyRenderer();
  SDL_FreeSurface(surface_);
}

}  // namespace engine
