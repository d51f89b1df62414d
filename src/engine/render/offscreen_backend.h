#pragma once
// Draws into a memory surface with SDL's software renderer: no video driver needed. Headless
// runs, tests and screenshots use it.
#include <memory>
#include <string>

#include "engine/render/render_backend.h"

struct SDL_Surface;

namespace engine {

class OffscreenBackend : public RenderBackend {
 public:
  // Null, with `error` set, when the surface or renderer cannot be made.
  static std::unique_ptr<OffscreenBackend> Create(int width, int height, std::string& error);
  ~OffscreenBackend() override;

  SDL_Renderer* sdl() const override { return renderer_; }
  void OutputSize(int& width, int& height) const override;
  void Present() override {}

 private:
  OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer)
      : surface_(surface), renderer_(renderer) {}

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace engine
