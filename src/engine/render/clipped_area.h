#pragma once
// The area of a convex polygon's part inside a rectangle: how many pixels a quad or triangle
// covers on screen.
#include <span>

#include "engine/core/vec2.h"
#include "engine/render/screen_rect.h"

namespace engine {

struct ClippedArea {
  // `corners` in order around the polygon, either way round; at most eight.
  static float Of(std::span<const Vec2> corners, const ScreenRect& rect);
};

}  // namespace engine
