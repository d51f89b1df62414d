/*
 * Create makes the surface and a renderer drawing into it, and the object then owns both until its
 * destructor; Present does nothing, as the picture stays in memory.
 */
#pragma once
// SDL's own software renderer on a memory surface: the reference the offscreen rasteriser is
// held against.
#include <SDL.h>

#include <memory>

#include "engine/render/sdl_renderer_backend.h"

namespace render_test {

class SdlSurfaceBackend : public engine::SdlRendererBackend {
 public:
  static std::unique_ptr<SdlSurfaceBackend> Create(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
      // Reached with a null surface as well, which SDL accepts.
      SDL_FreeSurface(surface);
      return nullptr;
    }
    return std::unique_ptr<SdlSurfaceBackend>(new SdlSurfaceBackend(surface, renderer));
  }
  ~SdlSurfaceBackend() override {
    // The renderer goes before the surface it draws into; the base destructor would run too late
    // for that.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
  }
  void Present() override {}

 private:
  SdlSurfaceBackend(SDL_Surface* surface, SDL_Renderer* renderer)
      : SdlRendererBackend(renderer), surface_(surface) {}

  SDL_Surface* surface_;
};

}  // namespace render_test
