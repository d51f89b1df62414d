#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
SDL_Color ToSdl(Color c) {
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::shared_ptr<const bool> alive, FontLibrary& fonts)
    : renderer_(renderer), alive_(std::move(alive)), fonts_(fonts), text_cache_(fonts, renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Refresh();
}

void Painter::Refresh() {
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

void Painter::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::FillRect(const ScreenRect& rect, Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  Submit(texture, vertices, indices);
}

void Painter::Submit(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    sdlTexture = texture->Upload(renderer_, alive_);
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

// An upright rectangle (mirrored or not) goes through SDL's copy, which the software renderer
// blits far faster than it fills triangles; its turned copies are slower still, so turned
// quads stay triangles.
bool Painter::BlitRect(const Texture& texture, const Quad& q, ScreenRect uv, Color tint) {
  Vec2 across = q[1] - q[0];
  Vec2 down = q[3] - q[0];
  float w = across.Length();
  float h = down.Length();
  if (w <= 0 || h <= 0) return true;
  Vec2 far = q[0] + across + down;
  bool upright = std::abs(across.y) <= 1e-3f * w && std::abs(down.x) <= 1e-3f * h;
  if (!upright || std::abs(far.x - q[2].x) > 0.01f || std::abs(far.y - q[2].y) > 0.01f) {
    return false;
  }
  SDL_Texture* sdlTexture = texture.Upload(renderer_, alive_);
  if (!sdlTexture) return true;
  int flip = (across.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (down.y < 0 ? SDL_FLIP_VERTICAL : 0);
  Vec2 center = q[0] + (across + down) * 0.5f;
  SDL_FRect dst{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
  float tw = static_cast<float>(texture.width());
  float th = static_cast<float>(texture.height());
  SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
               static_cast<int>(std::lround(uv.w * tw)), static_cast<int>(std::lround(uv.h * th))};
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  // The software renderer sends every Ex copy through a temporary surface; plain copies blit.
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

void Painter::DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) {
  if (texture && uv.w > 0 && uv.h > 0 && BlitRect(*texture, corners, uv, tint)) return;
  const Vertex vertices[4] = {{corners[0], tint, {uv.x, uv.y}},
                              {corners[1], tint, {uv.x + uv.w, uv.y}},
                              {corners[2], tint, {uv.x + uv.w, uv.y + uv.h}},
                              {corners[3], tint, {uv.x, uv.y + uv.h}}};
  Submit(texture, vertices, kQuadIndices);
}

void Painter::DrawSprite(const Sprite& sprite, const Quad& corners, Color tint) {
  if (!sprite) return;
  const Texture& texture = *sprite.texture();
  const ScreenRect& r = sprite.rect();
  float w = static_cast<float>(texture.width());
  float h = static_cast<float>(texture.height());
  DrawQuad(&texture, corners, {r.x / w, r.y / h, r.w / w, r.h / h}, tint);
}

void Painter::FillQuad(const Quad& corners, Color color) {
  DrawQuad(nullptr, corners, {}, color);
}

Quad Painter::RectQuad(Vec2 position, Vec2 size, Vec2 pivot, float degrees) {
  float radians = degrees * 3.14159265f / 180.0f;
  float c = std::cos(radians);
  float s = std::sin(radians);
  // Counter-clockwise as seen on a y-down screen.
  auto place = [&](float fx, float fy) {
    Vec2 local{(fx - pivot.x) * size.x, (fy - pivot.y) * size.y};
    return Vec2{position.x + local.x * c + local.y * s, position.y - local.x * s + local.y * c};
  };
  return {place(0, 0), place(1, 0), place(1, 1), place(0, 1)};
}

void Painter::DrawText(std::string_view text, const TextStyle& style, Vec2 position, Vec2 pivot,
                       float degrees, float scale) {
  const TextCache::Entry& entry = text_cache_.Get(text, style);
  if (!entry.texture) return;
  Quad q = RectQuad(position, entry.size * scale, pivot, degrees);
  SDL_Color c = ToSdl(style.color);
  const SDL_Vertex vertices[4] = {{{q[0].x, q[0].y}, c, {0, 0}},
                                  {{q[1].x, q[1].y}, c, {1, 0}},
                                  {{q[2].x, q[2].y}, c, {1, 1}},
                                  {{q[3].x, q[3].y}, c, {0, 1}}};
  SDL_RenderGeometry(renderer_, entry.texture, vertices, 4, kQuadIndices, 6);
}

Vec2 Painter::MeasureText(std::string_view text, const TextStyle& style) {
  return fonts_.Measure(text, style);
}

void Painter::SetClip(std::optional<ScreenRect> rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(rect->x)), static_cast<int>(std::floor(rect->y)),
             static_cast<int>(std::ceil(rect->w)), static_cast<int>(std::ceil(rect->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::EndFrame() {
  text_cache_.EndFrame();
}

}  // namespace engine
