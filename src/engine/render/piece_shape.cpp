#include "engine/render/piece_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<UprightRect> PieceShape::OneColourRect(const Vertex& a, const Vertex& b,
                                                     const Vertex& c, const Vertex& d) {
  if (a.color != b.color || a.color != c.color || a.color != d.color) return std::nullopt;
  if (a.uv.y != b.uv.y || b.uv.x != c.uv.x || c.uv.y != d.uv.y || d.uv.x != a.uv.x) {
    return std::nullopt;
  }
  return UprightRect::Of({a.position, b.position, c.position, d.position});
}

bool PieceShape::IsRibbonPiece(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  if (a.color != d.color || b.color != c.color) return false;
  const Vec2 corners[4] = {a.position, b.position, c.position, d.position};
  // Every turn the same way round: convex, neither crossed nor folded flat.
  int left = 0, right = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    Vec2 e = corners[(k + 1) % 4] - corners[k];
    Vec2 f = corners[(k + 2) % 4] - corners[(k + 1) % 4];
    float turn = e.x * f.y - e.y * f.x;
    left += turn > 0;
    right += turn < 0;
  }
  if (left != 4 && right != 4) return false;
  // The plane through a, b and c misses d's colour by (1 - a's weight at d) of the colours'
  // difference: kept to a level of a byte, else the two triangles are drawn.
  auto area = [](Vec2 p, Vec2 q, Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
  };
  float whole = area(a.position, b.position, c.position);
  float off = std::abs(1 - area(d.position, b.position, c.position) / whole);
  float apart = std::max({std::abs(a.color.r - b.color.r), std::abs(a.color.g - b.color.g),
                          std::abs(a.color.b - b.color.b), std::abs(a.color.a - b.color.a)});
  return off * apart * 255 <= 1;
}

}  // namespace engine
