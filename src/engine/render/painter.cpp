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

void Painter::DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) {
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
