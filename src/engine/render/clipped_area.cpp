/*
 * Cuts the polygon by the rectangle's four sides in turn, each pass working on the corners the
 * last one kept, then sums cross products of neighbouring corners for the area. Two fixed arrays
 * swap roles as input and output, so nothing is allocated, and after four passes the result is
 * back in `a`.
 */
#include "engine/render/clipped_area.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {
// Each cut by a rectangle's side adds at most one corner: eight plus four.
using ClipPolygon = std::array<Vec2, 12>;

// Keeps the part of `in` where `inside` holds, cutting edges where `Cut` says.
template <class Inside, class Cut>
std::size_t KeepSide(const ClipPolygon& in, std::size_t n, ClipPolygon& out, Inside inside,
                     Cut cut) {
  // An edge going out gives its start and the cut; one coming in gives only the cut, as its end is
  // added when the next edge starts there. With no corners left the loop is skipped, and with it
  // the modulo by zero.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 a = in[i];
    Vec2 b = in[(i + 1) % n];
    bool aIn = inside(a);
    bool bIn = inside(b);
    if (aIn) out[kept++] = a;
    if (aIn != bIn) out[kept++] = cut(a, b);
  }
  return kept;
}

Vec2 CutAtX(Vec2 a, Vec2 b, float x) {
  // Called only for edges whose ends lie on different sides, so the divisor is not zero. From x =
  // -10 to 30, a cut at 0 gives t = 10 / 40 = 0.25.
  float t = (x - a.x) / (b.x - a.x);
  return {x, a.y + (b.y - a.y) * t};
}

Vec2 CutAtY(Vec2 a, Vec2 b, float y) {
  float t = (y - a.y) / (b.y - a.y);
  return {a.x + (b.x - a.x) * t, y};
}
}  // namespace

float ClippedArea::Of(std::span<const Vec2> corners, const ScreenRect& rect) {
  // More than eight corners could overrun the twelve places after four cuts.
  if (corners.size() < 3 || corners.size() > 8 || rect.w <= 0 || rect.h <= 0) return 0;
  ClipPolygon a{};
  ClipPolygon b{};
  std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) a[i] = corners[i];
  float left = rect.x;
  float right = rect.x + rect.w;
  float top = rect.y;
  float bottom = rect.y + rect.h;
  n = KeepSide(
      a, n, b, [&](Vec2 p) { return p.x >= left; },
      [&](Vec2 p, Vec2 q) { return CutAtX(p, q, left); });
  n = KeepSide(
      b, n, a, [&](Vec2 p) { return p.x <= right; },
      [&](Vec2 p, Vec2 q) { return CutAtX(p, q, right); });
  n = KeepSide(
      a, n, b, [&](Vec2 p) { return p.y >= top; },
      [&](Vec2 p, Vec2 q) { return CutAtY(p, q, top); });
  n = KeepSide(
      b, n, a, [&](Vec2 p) { return p.y <= bottom; },
      [&](Vec2 p, Vec2 q) { return CutAtY(p, q, bottom); });
  float twice = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 p = a[i];
    Vec2 q = a[(i + 1) % n];
    twice += p.x * q.y - q.x * p.y;
  }
  // The sum's sign depends on which way round the corners run. A 10 by 4 rectangle sums to 80
  // either way, giving 40.
  return std::abs(twice) * 0.5f;
}

}  // namespace engine
