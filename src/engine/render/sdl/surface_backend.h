#pragma once
// A picture in memory drawn by SDL's software renderer through the window's own drawing code:
// headless runs, tests and screenshots see what players see, with no video driver.
#include <memory>
#include <string>

#include "engine/render/sdl/sdl_renderer_backend.h"

struct SDL_Surface;

namespace engine {

class SurfaceBackend : public SdlRendererBackend {
 public:
  // Null, with `error` set, when the picture cannot be made.
  static std::unique_ptr<SurfaceBackend> Create(int width, int height, std::string& error);
  ~SurfaceBackend() override;

  void Present() override {}

 private:
  SurfaceBackend(SDL_Surface* surface, SDL_Renderer* renderer)
      : SdlRendererBackend(renderer), surface_(surface) {}

  SDL_Surface* surface_;
};

}  // namespace engine
