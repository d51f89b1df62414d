#pragma once
// A rectangle in output pixels: x to the right, y down from the top-left corner.

namespace engine {

struct ScreenRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  constexpr bool Contains(float px, float py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
  constexpr bool Overlaps(const ScreenRect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  constexpr bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
