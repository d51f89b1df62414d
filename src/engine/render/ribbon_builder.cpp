#include "engine/render/ribbon_builder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vec2 Perpendicular(Vec2 d) {
  return {-d.y, d.x};
}

// The unit perpendicular of the segment from point i to point i + 1.
Vec2 Across(std::span<const RibbonPoint> points, std::size_t i) {
  return Perpendicular((points[i + 1].position - points[i].position).Normalized());
}

// The side direction at a point: the mean of the perpendiculars of its segments (before and
// after it, where it has them).
Vec2 SideBetween(const Vec2* before, const Vec2* after) {
  Vec2 sum;
  if (before) sum += *before;
  if (after) sum += *after;
  Vec2 side = sum.Normalized();
  return side == Vec2{} ? Vec2{0, 1} : side;
}

Vec2 SideAt(std::span<const RibbonPoint> points, std::size_t i) {
  Vec2 before = i > 0 ? Across(points, i - 1) : Vec2{};
  Vec2 after = i + 1 < points.size() ? Across(points, i) : Vec2{};
  return SideBetween(i > 0 ? &before : nullptr, i + 1 < points.size() ? &after : nullptr);
}

struct Cut {
  Vec2 position;
  Vec2 side;
  float halfWidth;
  Color color;
  float u;
};

Cut Lerp(const Cut& a, const Cut& b, float t) {
  Vec2 side = Vec2::Lerp(a.side, b.side, t).Normalized();
  return {Vec2::Lerp(a.position, b.position, t), side == Vec2{} ? a.side : side,
          a.halfWidth + (b.halfWidth - a.halfWidth) * t, Color::Lerp(a.color, b.color, t),
          a.u + (b.u - a.u) * t};
}

// Corners a b c d as triangles (a b c) and (a c d).
void AddPiece(const Cut& a, const Cut& b, float base, std::vector<Vertex>& vertices,
              std::vector<int>& indices) {
  int first = static_cast<int>(vertices.size());
  vertices.push_back({a.position + a.side * a.halfWidth, a.color, {a.u - base, 0}});
  vertices.push_back({b.position + b.side * b.halfWidth, b.color, {b.u - base, 0}});
  vertices.push_back({b.position - b.side * b.halfWidth, b.color, {b.u - base, 1}});
  vertices.push_back({a.position - a.side * a.halfWidth, a.color, {a.u - base, 1}});
  for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
}
}  // namespace

void RibbonBuilder::Build(std::span<const RibbonPoint> points, bool textured,
                          std::vector<Vertex>& vertices, std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  int pieces = 0;
  // Each point's side is worked out once, for the pieces on both sides of it.
  Vec2 side = points.empty() ? Vec2{} : SideAt(points, 0);
  for (std::size_t i = 0; i + 1 < points.size() && pieces < kMaxPieces; ++i) {
    const RibbonPoint& p = points[i];
    const RibbonPoint& q = points[i + 1];
    Vec2 next = SideAt(points, i + 1);
    Cut a{p.position, side, p.halfWidth, p.color, p.u};
    Cut b{q.position, next, q.halfWidth, q.color, q.u};
    side = next;
    if (!textured) {
      AddPiece(a, b, 0, vertices, indices);
      ++pieces;
      continue;
    }
    float lo = std::min(a.u, b.u);
    float hi = std::max(a.u, b.u);
    Cut from = a;
    // Cut at each whole u strictly inside the segment.
    for (float k = std::floor(lo) + 1; k < hi && pieces < kMaxPieces; k += 1) {
      Cut to = Lerp(a, b, (k - a.u) / (b.u - a.u));
      to.u = k;
      AddPiece(from, to, std::floor(std::min(from.u, to.u)), vertices, indices);
      from = to;
      ++pieces;
    }
    AddPiece(from, b, std::floor(std::min(from.u, b.u)), vertices, indices);
    ++pieces;
  }
}

}  // namespace engine
