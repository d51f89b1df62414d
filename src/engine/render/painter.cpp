/*
 * Turns sprites and text into textured quads for the render backend. DrawSprite and DrawText both
 * end in DrawQuad, which counts the draw and passes it on; text first takes its texture from the
 * cache and its corners from RectQuad. The output size is a copy, read at construction and
 * afterwards only by Refresh.
 */
#include "engine/render/painter.h"

#include <cmath>

namespace engine {

Painter::Painter(RenderBackend& backend, FontLibrary& fonts)
    : backend_(backend), fonts_(fonts), text_cache_(fonts) {
  Refresh();
}

void Painter::Refresh() {
  backend_.OutputSize(width_, height_);
}

void Painter::DrawSprite(const Sprite& sprite, const Quad& corners, Color tint) {
  if (!sprite) return;
  const Texture& texture = *sprite.texture();
  const ScreenRect& r = sprite.rect();
  float w = static_cast<float>(texture.width());
  float h = static_cast<float>(texture.height());
  DrawQuad(&texture, corners, {r.x / w, r.y / h, r.w / w, r.h / h}, tint);
}

Quad Painter::RectQuad(Vec2 position, Vec2 size, Vec2 pivot, float degrees) {
  float radians = degrees * 3.14159265f / 180.0f;
  float c = std::cos(radians);
  float s = std::sin(radians);
  // Counter-clockwise as seen on a y-down screen.
  auto place = [&](float fx, float fy) {
    Vec2 local{(fx - pivot.x) * size.x, (fy - pivot.y) * size.y};
    // At 90 degrees c is 0 and s is 1, so a local (10, 0) lands 10 pixels above position, as y
    // grows downwards.
    return Vec2{position.x + local.x * c + local.y * s, position.y - local.x * s + local.y * c};
  };
  return {place(0, 0), place(1, 0), place(1, 1), place(0, 1)};
}

void Painter::DrawText(std::string_view text, const TextStyle& style, Vec2 position, Vec2 pivot,
                       float degrees, float scale) {
  const TextCache::Entry& entry = text_cache_.Get(text, style);
  if (!entry.texture) return;
  DrawQuad(entry.texture.get(), RectQuad(position, entry.size * scale, pivot, degrees),
           {0, 0, 1, 1}, style.color);
}

Vec2 Painter::MeasureText(std::string_view text, const TextStyle& style) {
  return fonts_.Measure(text, style);
}

void Painter::EndFrame() {
  text_cache_.EndFrame();
}

}  // namespace engine
