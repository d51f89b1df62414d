#pragma once
// Drawing through an SDL_Renderer: the window's backend builds on it. Upright textured quads go
// through SDL's copy, everything else through its geometry.
#include <memory>
#include <vector>

#include "engine/render/render_backend.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

class SdlRendererBackend : public RenderBackend {
 public:
  SdlRendererBackend(const SdlRendererBackend&) = delete;
  SdlRendererBackend& operator=(const SdlRendererBackend&) = delete;
  ~SdlRendererBackend() override;

  SDL_Renderer* sdl() const { return renderer_; }
  void OutputSize(int& width, int& height) const override;
  PixelBuffer ReadPixels() const override;

  void Clear(Color color) override;
  void FillRect(const ScreenRect& rect, Color color) override;
  void DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  void SetClip(std::optional<ScreenRect> rect) override;

 protected:
  // Takes `renderer`, which must outlive nothing it draws.
  explicit SdlRendererBackend(SDL_Renderer* renderer);
  // For owners that must free the renderer before what it draws on.
  void DestroyRenderer();

 private:
  bool BlitRect(const Texture& texture, const Quad& corners, ScreenRect uv, Color tint);

  SDL_Renderer* renderer_;
  // Expires with the renderer, so uploaded textures know their copies are gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
