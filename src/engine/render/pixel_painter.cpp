/*
 * Each painter walks the whole buffer and changes pixels one at a time, judging them by their
 * centres, half a pixel in from the corner. The solid shapes differ only in the signed distance
 * function they pass to FillShape, which turns distance into coverage and blends. The gradient and
 * the glow blend with weights of their own, and the noise rewrites pixels in place.
 */
#include "engine/render/pixel_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Coverage of a pixel by a shape whose signed distance at its centre is `d` (negative inside).
float Coverage(float d) {
  // An edge through the centre (d = 0) gives half coverage; d = -0.5 gives full and d = 0.5 none.
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

template <class Distance>
void FillShape(PixelBuffer& buffer, Color color, Distance distance) {
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) {
      float c = Coverage(distance(Vec2{x + 0.5f, y + 0.5f}));
      if (c > 0) buffer.Blend(x, y, color, c);
    }
  }
}
}  // namespace

void PixelPainter::FillCircle(PixelBuffer& buffer, Vec2 center, float radius, Color color) {
  FillShape(buffer, color, [&](Vec2 p) { return Vec2::Distance(p, center) - radius; });
}

void PixelPainter::Ring(PixelBuffer& buffer, Vec2 center, float outerRadius, float thickness,
                        Color color) {
  // Distance is measured from the middle of the band: outer radius 10 and thickness 4 give mid 8,
  // so radii 6 and 10 both come out as 0.
  float mid = outerRadius - thickness * 0.5f;
  FillShape(buffer, color,
            [&](Vec2 p) { return std::abs(Vec2::Distance(p, center) - mid) - thickness * 0.5f; });
}

void PixelPainter::FillRoundedRect(PixelBuffer& buffer, float x, float y, float w, float h,
                                   float cornerRadius, Color color) {
  float r = std::clamp(cornerRadius, 0.0f, std::min(w, h) * 0.5f);
  Vec2 center{x + w * 0.5f, y + h * 0.5f};
  // The rectangle is shrunk by r and r is taken off the distance again below, which rounds the
  // corners without moving the sides.
  Vec2 half{w * 0.5f - r, h * 0.5f - r};
  FillShape(buffer, color, [&](Vec2 p) {
    float qx = std::abs(p.x - center.x) - half.x;
    float qy = std::abs(p.y - center.y) - half.y;
    float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
  });
}

void PixelPainter::VerticalGradient(PixelBuffer& buffer, Color top, Color bottom) {
  // At least 1, so a buffer one row high takes `top` instead of dividing by zero.
  float span = std::max(buffer.height() - 1, 1);
  for (int y = 0; y < buffer.height(); ++y) {
    Color c = Color::Lerp(top, bottom, y / span);
    for (int x = 0; x < buffer.width(); ++x) buffer.Blend(x, y, c);
  }
}

void PixelPainter::RadialGlow(PixelBuffer& buffer, Color color) {
  Vec2 center{buffer.width() * 0.5f, buffer.height() * 0.5f};
  float radius = std::min(center.x, center.y);
  if (radius <= 0) return;
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) {
      float t = 1 - Vec2::Distance({x + 0.5f, y + 0.5f}, center) / radius;
      // The cubic flattens the falloff at both centre and rim; halfway out it gives 0.5.
      if (t > 0) buffer.Blend(x, y, color, t * t * (3 - 2 * t));
    }
  }
}

void PixelPainter::Noise(PixelBuffer& buffer, Random& random, float amount) {
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) {
      Color c = buffer.Get(x, y);
      // Drawn before the transparency test, so the count of random draws depends on the buffer's
      // size and not on its contents.
      float shift = random.Range(-amount, amount);
      if (c.a <= 0) continue;
      buffer.Set(x, y, {c.r + shift, c.g + shift, c.b + shift, c.a});
    }
  }
}

}  // namespace engine
