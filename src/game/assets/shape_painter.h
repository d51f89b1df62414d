#pragma once
// Antialiased shapes for the game's art, each painted only over its own bounding box so that
// big textures stay cheap to draw. Coordinates are pixels from the buffer's top-left corner.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/pixel_buffer.h"

namespace game {

class ShapePainter {
 public:
  using Color = engine::Color;
  using Vec2 = engine::Vec2;

  // Blends `shade(p)` weighted by the coverage of the shape whose signed distance in pixels
  // (negative inside) `distance(p)` gives, over the pixels of [low, high].
  template <class Distance, class Shade>
  static void Fill(engine::PixelBuffer& buffer, Vec2 low, Vec2 high, Distance distance,
                   Shade shade) {
    int x0 = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
    int x1 = std::min(buffer.width() - 1, static_cast<int>(std::ceil(high.x)) + 1);
    int y1 = std::min(buffer.height() - 1, static_cast<int>(std::ceil(high.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
        if (coverage > 0) Blend(buffer, x, y, shade(p), coverage);
      }
    }
  }

  // Source-over like PixelBuffer::Blend, on the bytes at once: art draws millions of these.
  static void Blend(engine::PixelBuffer& buffer, int x, int y, Color color, float coverage) {
    std::uint8_t* px = buffer.data() + (static_cast<std::size_t>(y) * buffer.width() + x) * 4;
    float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (px[3] == 0) return Put(buffer, x, y, color.WithAlpha(a));
    float under = px[3] * (1.0f / 255) * (1 - a);
    float out = a + under;
    if (out <= 0) return;
    float top = a / out, bottom = under / out;
    px[0] = Byte(color.r * top + px[0] * (1.0f / 255) * bottom);
    px[1] = Byte(color.g * top + px[1] * (1.0f / 255) * bottom);
    px[2] = Byte(color.b * top + px[2] * (1.0f / 255) * bottom);
    px[3] = Byte(out);
  }
  static void Put(engine::PixelBuffer& buffer, int x, int y, Color color) {
    std::uint8_t* px = buffer.data() + (static_cast<std::size_t>(y) * buffer.width() + x) * 4;
    px[0] = Byte(color.r);
    px[1] = Byte(color.g);
    px[2] = Byte(color.b);
    px[3] = Byte(color.a);
  }

  static void Circle(engine::PixelBuffer& buffer, Vec2 center, float radius, Color color);
  static void Ring(engine::PixelBuffer& buffer, Vec2 center, float radius, float thickness,
                   Color color);
  static void RoundedRect(engine::PixelBuffer& buffer, Vec2 low, Vec2 size, float corner,
                          Color color);
  // Corners in either winding order.
  static void Polygon(engine::PixelBuffer& buffer, std::initializer_list<Vec2> corners,
                      Color color);
  // A stroke with round ends.
  static void Segment(engine::PixelBuffer& buffer, Vec2 a, Vec2 b, float width, Color color);
  // A soft disc whose alpha falls smoothly from `color.a` at the centre to 0 at `radius`.
  static void Glow(engine::PixelBuffer& buffer, Vec2 center, float radius, Color color);
  // A ball lit from the top-left: `dark` at its far rim, `light` towards the light.
  static void ShadedCircle(engine::PixelBuffer& buffer, Vec2 center, float radius, Color dark,
                           Color light);

  static float CircleDistance(Vec2 p, Vec2 center, float radius);
  static float SegmentDistance(Vec2 p, Vec2 a, Vec2 b);
  static float RoundedRectDistance(Vec2 p, Vec2 low, Vec2 size, float corner);

 private:
  static std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
  }
};

}  // namespace game
