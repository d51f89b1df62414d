#pragma once
// A 2-D affine map (rotation, scale, translation) from an element's rect space to canvas space.
#include <cmath>

#include "engine/core/vec2.h"

namespace engine {

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate to `position`, turn counter-clockwise by `degrees`, scale by `scale`.
  static Affine2D FromTrs(Vec2 position, float degrees, Vec2 scale) {
    float radians = degrees * 3.14159265f / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // this ∘ inner: `inner` first, then this.
  Affine2D Then(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Affine2D Inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  float degrees() const { return std::atan2(b, a) * 180.0f / 3.14159265f; }
  float scaleX() const { return std::sqrt(a * a + b * b); }
};

}  // namespace engine
