#include "engine/render/offscreen_backend.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height,
                                                           std::string& error) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<OffscreenBackend>(new OffscreenBackend(surface, renderer));
}

OffscreenBackend::~OffscreenBackend() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenBackend::OutputSize(int& width, int& height) const {
  width = surface_->w;
  height = surface_->h;
}

}  // namespace engine
