#include "engine/render/ribbon_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// How far from its point a piece's corner may lie across rows, with a row to spare for rounding.
float ReachAround(const RibbonPoint& p) {
  return std::abs(p.halfWidth) + 1;
}

// How far from its point a piece's corner lies across rows at most: a side is of unit length,
// with slivers of the width and of the point's height to spare for rounding.
float CornerReach(const RibbonPoint& p) {
  return std::abs(p.halfWidth) * 1.001f + std::abs(p.position.y) * 1e-5f + 0.01f;
}

Cut Lerp(const Cut& a, const Cut& b, float t) {
  Vec2 side = Vec2::Lerp(a.side, b.side, t).Normalized();
  return {Vec2::Lerp(a.position, b.position, t), side == Vec2{} ? a.side : side,
          a.halfWidth + (b.halfWidth - a.halfWidth) * t, Color::Lerp(a.color, b.color, t),
          a.u + (b.u - a.u) * t};
}

void AddPiece(const Cut& a, const Cut& b, float base, RibbonBuilder::Sink& sink) {
  sink.Piece({a.position + a.side * a.halfWidth, a.color, {a.u - base, 0}},
             {b.position + b.side * b.halfWidth, b.color, {b.u - base, 0}},
             {b.position - b.side * b.halfWidth, b.color, {b.u - base, 1}},
             {a.position - a.side * a.halfWidth, a.color, {a.u - base, 1}});
}

class TriangleSink final : public RibbonBuilder::Sink {
 public:
  TriangleSink(std::vector<Vertex>& vertices, std::vector<int>& indices)
      : vertices_(vertices), indices_(indices) {}

  void Piece(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) override {
    int first = static_cast<int>(vertices_.size());
    for (const Vertex* v : {&a, &b, &c, &d}) vertices_.push_back(*v);
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
  }

 private:
  std::vector<Vertex>& vertices_;
  std::vector<int>& indices_;
};
}  // namespace

void RibbonBuilder::Build(std::span<const RibbonPoint> points, bool textured,
                          std::vector<Vertex>& vertices, std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  TriangleSink sink(vertices, indices);
  Build(points, textured, sink);
}

void RibbonBuilder::Build(std::span<const RibbonPoint> points, bool textured, Sink& sink) {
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
      AddPiece(a, b, 0, sink);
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
      AddPiece(from, to, std::floor(std::min(from.u, to.u)), sink);
      from = to;
      ++pieces;
    }
    AddPiece(from, b, std::floor(std::min(from.u, b.u)), sink);
    ++pieces;
  }
}

RibbonBuilder::Reach RibbonBuilder::ReachOf(std::span<const RibbonPoint> points) {
  constexpr float kEverywhere = std::numeric_limits<float>::infinity();
  Reach reach{kEverywhere, -kEverywhere};
  std::size_t used = std::min(points.size(), static_cast<std::size_t>(kMaxPieces) + 1);
  for (const RibbonPoint& p : points.first(used)) {
    float top = p.position.y - ReachAround(p);
    float bottom = p.position.y + ReachAround(p);
    if (std::isnan(top) || std::isnan(bottom)) return {-kEverywhere, kEverywhere};
    reach.top = std::min(reach.top, top);
    reach.bottom = std::max(reach.bottom, bottom);
  }
  return reach;
}

void RibbonBuilder::BuildRows(std::span<const RibbonPoint> points, float top, float bottom,
                              Sink& sink) {
  std::size_t segments = points.empty() ? 0 : points.size() - 1;
  segments = std::min(segments, static_cast<std::size_t>(kMaxPieces));
  // When the piece before was made: the side of the point this piece starts from, and the
  // perpendicular of its segment, each worked out once for the pieces on both sides.
  bool known = false;
  Vec2 side;
  Vec2 across;
  for (std::size_t i = 0; i < segments; ++i) {
    const RibbonPoint& p = points[i];
    const RibbonPoint& q = points[i + 1];
    float low = std::min(p.position.y - CornerReach(p), q.position.y - CornerReach(q));
    float high = std::max(p.position.y + CornerReach(p), q.position.y + CornerReach(q));
    // Rows are drawn where their centres lie inside a piece.
    if (high <= top + 0.5f || low >= bottom - 0.5f) {
      known = false;
      continue;
    }
    Vec2 here = known ? across : Across(points, i);
    Vec2 from = known ? side : SideAt(points, i);
    bool more = i + 2 < points.size();
    across = more ? Across(points, i + 1) : Vec2{};
    side = SideBetween(&here, more ? &across : nullptr);
    known = true;
    AddPiece({p.position, from, p.halfWidth, p.color, p.u},
             {q.position, side, q.halfWidth, q.color, q.u}, 0, sink);
  }
}

}  // namespace engine
