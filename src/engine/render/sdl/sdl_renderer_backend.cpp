#include "engine/render/sdl/sdl_renderer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sdl/upright_rect.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) {
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The rectangle's edges moved to the nearest pixel edges, so it covers the pixels whose centres
// it holds: the software renderer cuts each figure down to whole pixels on its own, which opens
// gaps and overlaps between neighbours.
SDL_FRect OnPixelEdges(float x, float y, float w, float h) {
  float left = std::round(x);
  float top = std::round(y);
  return {left, top, std::round(x + w) - left, std::round(y + h) - top};
}
}  // namespace

SdlRendererBackend::SdlRendererBackend(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRendererBackend::~SdlRendererBackend() {
  DestroyRenderer();
}

void SdlRendererBackend::DestroyRenderer() {
  uploads_.FreeAll();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void SdlRendererBackend::OutputSize(int& width, int& height) const {
  SDL_GetRendererOutputSize(renderer_, &width, &height);
}

PixelBuffer SdlRendererBackend::ReadPixels() const {
  int width = 0;
  int height = 0;
  OutputSize(width, height);
  PixelBuffer pixels(width, height);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch());
  return pixels;
}

void SdlRendererBackend::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlRendererBackend::FillRect(const ScreenRect& rect, Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r = OnPixelEdges(rect.x, rect.y, rect.w, rect.h);
  if (r.w <= 0 || r.h <= 0) return;
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRendererBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                       std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    sdlTexture = uploads_.CopyOf(*texture);
    if (!sdlTexture) return;
  }
  scratch_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    scratch_[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), static_cast<int>(scratch_.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// Renderers copy upright rectangles far faster than they fill triangles; their turned copies
// are no faster than geometry, so turned quads stay triangles.
bool SdlRendererBackend::BlitRect(const Texture& texture, const Quad& q, ScreenRect uv,
                                  Color tint) {
  std::optional<UprightRect> rect = UprightRect::Of(q);
  if (!rect) return false;
  SDL_Texture* sdlTexture = uploads_.CopyOf(texture);
  if (!sdlTexture) return true;
  int flip = (rect->flipX ? SDL_FLIP_HORIZONTAL : 0) | (rect->flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_FRect dst = OnPixelEdges(rect->x, rect->y, rect->w, rect->h);
  if (dst.w <= 0 || dst.h <= 0) return true;
  float tw = static_cast<float>(texture.width());
  float th = static_cast<float>(texture.height());
  SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
               static_cast<int>(std::lround(uv.w * tw)), static_cast<int>(std::lround(uv.h * th))};
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  if (flip == 0) {
    SDL_RenderCopyF(renderer_, sdlTexture, &src, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
  SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdlTexture, 255);
  return true;
}

void SdlRendererBackend::DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv,
                                  Color tint) {
  if (texture && uv.w > 0 && uv.h > 0 && BlitRect(*texture, corners, uv, tint)) return;
  const Vertex vertices[4] = {{corners[0], tint, {uv.x, uv.y}},
                              {corners[1], tint, {uv.x + uv.w, uv.y}},
                              {corners[2], tint, {uv.x + uv.w, uv.y + uv.h}},
                              {corners[3], tint, {uv.x, uv.y + uv.h}}};
  DrawTriangles(texture, vertices, kQuadIndices);
}

void SdlRendererBackend::EndFrame() {
  uploads_.FreeUnowned();
}

void SdlRendererBackend::SetClip(std::optional<ScreenRect> rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(rect->x)), static_cast<int>(std::floor(rect->y)),
             static_cast<int>(std::ceil(rect->w)), static_cast<int>(std::ceil(rect->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
