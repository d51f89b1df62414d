#include "game/assets/shape_painter.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
float Side(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
}  // namespace

void ShapePainter::FillTriangle(engine::PixelBuffer& buffer, engine::Vec2 a, engine::Vec2 b,
                                engine::Vec2 c, engine::Color color) {
  int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  int x1 = std::min(buffer.width() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  int y1 = std::min(buffer.height() - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      engine::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float s1 = Side(p, a, b), s2 = Side(p, b, c), s3 = Side(p, c, a);
      bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
      if (inside) buffer.Blend(x, y, color);
    }
  }
}

void ShapePainter::Segment(engine::PixelBuffer& buffer, engine::Vec2 a, engine::Vec2 b, float width,
                           engine::Color color) {
  engine::Vec2 along = (b - a).Normalized();
  engine::Vec2 across = engine::Vec2{-along.y, along.x} * (width * 0.5f);
  FillTriangle(buffer, a + across, b + across, b - across, color);
  FillTriangle(buffer, a + across, b - across, a - across, color);
}

}  // namespace game
