#pragma once
// Drawing through an SDL_Renderer: the window's backend builds on it. Upright textured quads go
// through SDL's copy, everything else through its geometry; quads of textures whose rows are
// each one colour are filled as coloured triangles, and opaque drawing is not blended.
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/sdl/texture_uploads.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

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
  // Frees the copies of textures that went during the frame.
  void EndFrame() override;

 protected:
  // Takes `renderer`, which must outlive nothing it draws.
  explicit SdlRendererBackend(SDL_Renderer* renderer);
  // For owners that must free the renderer before what it draws on.
  void DestroyRenderer();

 private:
  bool BlitRect(const Texture& texture, const Quad& corners, ScreenRect uv, Color tint);
  void CopyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, int flip);
  void CopyPieces(const Texture& texture, SDL_Texture* sdlTexture, const SDL_Rect& src,
                  const SDL_FRect& dst, int flip, Color tint);
  void FillRows(const Texture& texture, const Quad& corners, ScreenRect uv, Color tint);

  SDL_Renderer* renderer_;
  TextureUploads uploads_{renderer_};
  std::vector<SDL_Vertex> scratch_;
  std::vector<Vertex> gradient_vertices_;
  std::vector<int> gradient_indices_;
};

}  // namespace engine
