#pragma once
// An upright box in canvas units: the cut of a rect mask.
#include <algorithm>

#include "engine/core/vec2.h"

namespace engine {

struct CanvasBox {
  Vec2 min;
  Vec2 max;

  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  CanvasBox Intersect(const CanvasBox& o) const {
    Vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
    Vec2 hi{std::min(max.x, o.max.x), std::min(max.y, o.max.y)};
    return {lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)}};
  }
};

}  // namespace engine
