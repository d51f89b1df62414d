/*
 * Describes each shape as a signed distance, a bounding box and a shade, and leaves the painting
 * to Fill. Distances are in pixels and negative inside, and Fill turns the half pixel on either
 * side of the edge into partial coverage. A distance that isn't true to scale near the edge would
 * therefore blur or harden it. The box must hold the whole shape, as pixels beyond it and its
 * small margin are not visited.
 */
#include "game/assets/shape_painter.h"

#include <vector>

namespace game {

namespace {
using engine::PixelBuffer;
using Vec2 = engine::Vec2;
using Color = engine::Color;

// A shade that ignores the position, for shapes of one flat colour.
auto Solid(Color color) {
  return [color](Vec2) { return color; };
}

// A negative r gives the box's top-left corner and a positive one its bottom-right.
Vec2 Around(Vec2 center, float r) {
  return {center.x + r, center.y + r};
}
}  // namespace

float ShapePainter::CircleDistance(Vec2 p, Vec2 center, float radius) {
  return Vec2::Distance(p, center) - radius;
}

float ShapePainter::SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  // t is the nearest point's place along the segment, clamped so that points past an end measure
  // to that end, which rounds it. The tiny floor avoids dividing by zero when a equals b; t is
  // then 0 and the shape is a dot.
  float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.LengthSquared(), 1e-6f), 0.0f, 1.0f);
  return Vec2::Distance(p, a + ab * t);
}

void ShapePainter::Circle(PixelBuffer& buffer, Vec2 center, float radius, Color color) {
  Fill(
      buffer, Around(center, -radius), Around(center, radius),
      [&](Vec2 p) { return CircleDistance(p, center, radius); }, Solid(color));
}

void ShapePainter::Ring(PixelBuffer& buffer, Vec2 center, float radius, float thickness,
                        Color color) {
  // radius is the outer edge: radius 10 and thickness 4 put the middle line at 8 and the band from
  // 6 to 10.
  float mid = radius - thickness * 0.5f;
  Fill(
      buffer, Around(center, -radius), Around(center, radius),
      [&](Vec2 p) { return std::abs(Vec2::Distance(p, center) - mid) - thickness * 0.5f; },
      Solid(color));
}

float ShapePainter::RoundedRectDistance(Vec2 p, Vec2 low, Vec2 size, float corner) {
  // A corner larger than half the shorter side is cut to that half, so a 20 by 10 box asked for 50
  // gets 5 and becomes a pill.
  float r = std::clamp(corner, 0.0f, std::min(size.x, size.y) * 0.5f);
  Vec2 center = low + size * 0.5f;
  float qx = std::abs(p.x - center.x) - (size.x * 0.5f - r);
  float qy = std::abs(p.y - center.y) - (size.y * 0.5f - r);
  // This part measures to the rounded corners and sides from outside the inner box; the min below
  // gives the negative depth within it.
  float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

void ShapePainter::RoundedRect(PixelBuffer& buffer, Vec2 low, Vec2 size, float corner,
                               Color color) {
  Fill(
      buffer, low, low + size, [&](Vec2 p) { return RoundedRectDistance(p, low, size, corner); },
      Solid(color));
}

// The largest signed distance to the edges' lines: exact along the edges, where coverage counts.
void ShapePainter::Polygon(PixelBuffer& buffer, std::initializer_list<Vec2> corners, Color color) {
  std::vector<Vec2> pts(corners);
  if (pts.size() < 3) return;
  // Sums to twice the signed area, whose sign tells the winding order.
  float area = 0;
  Vec2 low = pts[0], high = pts[0];
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Vec2& a = pts[i];
    const Vec2& b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
    low = {std::min(low.x, a.x), std::min(low.y, a.y)};
    high = {std::max(high.x, a.x), std::max(high.y, a.y)};
  }
  float sign = area > 0 ? 1.0f : -1.0f;
  std::vector<Vec2> normals;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    Vec2 edge = (pts[(i + 1) % pts.size()] - pts[i]).Normalized();
    // The sign turns each normal outwards for either winding. The distance below is the largest
    // over all edges, so a point is inside only if it is behind every one. This suits convex
    // shapes; an inward corner would cut parts away.
    normals.push_back({edge.y * sign, -edge.x * sign});
  }
  Fill(
      buffer, low, high,
      [&](Vec2 p) {
        float d = -1e9f;
        for (std::size_t i = 0; i < pts.size(); ++i)
          d = std::max(d, Vec2::Dot(p - pts[i], normals[i]));
        return d;
      },
      Solid(color));
}

void ShapePainter::Segment(PixelBuffer& buffer, Vec2 a, Vec2 b, float width, Color color) {
  float h = width * 0.5f;
  // Half the width is added on every side so that the round ends fit in the box.
  Vec2 low{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h};
  Vec2 high{std::max(a.x, b.x) + h, std::max(a.y, b.y) + h};
  Fill(
      buffer, low, high, [&](Vec2 p) { return SegmentDistance(p, a, b) - h; }, Solid(color));
}

void ShapePainter::Glow(PixelBuffer& buffer, Vec2 center, float radius, Color color) {
  Fill(
      buffer, Around(center, -radius), Around(center, radius),
      [&](Vec2 p) { return CircleDistance(p, center, radius); },
      [&](Vec2 p) {
        // t runs from 1 at the centre to 0 at the rim, and the curve is flat at both ends. Halfway
        // out, t is 0.5 and the alpha is half of the full value.
        float t = std::clamp(1 - Vec2::Distance(p, center) / radius, 0.0f, 1.0f);
        return color.WithAlpha(color.a * t * t * (3 - 2 * t));
      });
}

void ShapePainter::ShadedCircle(PixelBuffer& buffer, Vec2 center, float radius, Color dark,
                                Color light) {
  // The lightest point lies about 0.53 radii from the centre, so the far rim is about 1.53 radii
  // away from it. That is past the 1.45 where the blend ends, so the rim there is fully dark.
  Vec2 spot = center + Vec2{-0.35f, -0.4f} * radius;
  Fill(
      buffer, Around(center, -radius), Around(center, radius),
      [&](Vec2 p) { return CircleDistance(p, center, radius); },
      [&](Vec2 p) {
        float t = std::clamp(Vec2::Distance(p, spot) / (radius * 1.45f), 0.0f, 1.0f);
        return Color::Lerp(light, dark, t);
      });
}

}  // namespace game
