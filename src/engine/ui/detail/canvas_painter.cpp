/*
 * Draws interface elements by taking points of their rect through the element's matrix into canvas
 * units, then through CanvasSpace into output pixels, for the underlying painter. Rects, sliced
 * sprites and text share that path, and the clip set last stays in force for them.
 */
#include "engine/ui/detail/canvas_painter.h"

#include <algorithm>
#include <array>

namespace engine {

void CanvasPainter::SetClip(const CanvasBox* box) {
  // Compares addresses, not contents: a box changed in place would not be sent on again.
  if (box == clip_) return;
  clip_ = box;
  if (!box) {
    painter_.SetClip(std::nullopt);
    return;
  }
  // Canvas y points up and pixel y down, so the top-left corner pairs min.x with max.y.
  Vec2 topLeft = space_.ToPixels({box->min.x, box->max.y});
  Vec2 bottomRight = space_.ToPixels({box->max.x, box->min.y});
  painter_.SetClip(
      ScreenRect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
}

void CanvasPainter::DrawRect(const UiElement& element, const Sprite* sprite, Color color) {
  if (color.a <= 0) return;
  Vec2 lo = element.rectMin;
  Vec2 hi = lo + element.size;
  const Affine2D& m = element.matrix;
  // Corners run top-left, top-right, bottom-right, bottom-left in the element's own space, before
  // any rotation.
  Quad corners{space_.ToPixels(m.Apply({lo.x, hi.y})), space_.ToPixels(m.Apply(hi)),
               space_.ToPixels(m.Apply({hi.x, lo.y})), space_.ToPixels(m.Apply(lo))};
  if (sprite && *sprite) {
    painter_.DrawSprite(*sprite, corners, color);
  } else {
    painter_.FillQuad(corners, color);
  }
}

void CanvasPainter::DrawSliced(const UiElement& element, const Sprite& sprite, Color color) {
  if (color.a <= 0) return;
  const Vec4& b = sprite.border();
  const ScreenRect& r = sprite.rect();
  float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 1;
  Vec2 lo = element.rectMin;
  Vec2 size = element.size;
  // One factor for both axes keeps the corners' shape where the rect is smaller than them.
  float fit = 1;
  // Borders are in texture pixels. With 20 on each side, a width of 30 and one pixel per unit, fit
  // is 30 / 40 = 0.75: the borders shrink to 15 each and the middle column has no width left.
  if (b.x + b.z > 0) fit = std::min(fit, size.x * ppu / (b.x + b.z));
  if (b.y + b.w > 0) fit = std::min(fit, size.y * ppu / (b.y + b.w));
  float k = fit / ppu;
  std::array<float, 4> xs{lo.x, lo.x + b.x * k, lo.x + size.x - b.z * k, lo.x + size.x};
  std::array<float, 4> ys{lo.y, lo.y + b.y * k, lo.y + size.y - b.w * k, lo.y + size.y};
  // Texture pixels from the left and from the top.
  std::array<float, 4> us{r.x, r.x + b.x, r.x + r.w - b.z, r.x + r.w};
  // Runs from the bottom edge to the top, to match ys, while texture rows count down from the top.
  std::array<float, 4> vs{r.y + r.h, r.y + r.h - b.y, r.y + b.w, r.y};
  // The sprite must have a texture here; unlike DrawRect there is no plain fill to fall back on.
  const Texture& texture = *sprite.texture();
  float tw = static_cast<float>(texture.width());
  float th = static_cast<float>(texture.height());
  const Affine2D& m = element.matrix;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t col = 0; col < 3; ++col) {
      float x0 = xs[col], x1 = xs[col + 1], y0 = ys[row], y1 = ys[row + 1];
      // Skips pieces with no area, such as a missing border or a squeezed-out middle.
      if (x1 <= x0 || y1 <= y0) continue;
      Quad corners{space_.ToPixels(m.Apply({x0, y1})), space_.ToPixels(m.Apply({x1, y1})),
                   space_.ToPixels(m.Apply({x1, y0})), space_.ToPixels(m.Apply({x0, y0}))};
      ScreenRect uv{us[col] / tw, vs[row + 1] / th, (us[col + 1] - us[col]) / tw,
                    (vs[row] - vs[row + 1]) / th};
      painter_.DrawQuad(&texture, corners, uv, color);
    }
  }
}

void CanvasPainter::DrawText(const UiElement& element, std::string_view text, TextStyle style,
                             TextAnchor anchor) {
  if (text.empty() || style.color.a <= 0) return;
  int index = static_cast<int>(anchor);
  // Fractions across the rect (from the left) and down it (from the top).
  float across = static_cast<float>(index % 3) * 0.5f;
  // Anchors count row by row from the top left: index 5 gives across 1 and down 0.5, the middle of
  // the right edge.
  float down = static_cast<float>(index / 3) * 0.5f;
  Vec2 lo = element.rectMin;
  Vec2 point{lo.x + element.size.x * across, lo.y + element.size.y * (1 - down)};
  const Affine2D& m = element.matrix;
  // The style is a copy, so scaling it to pixels leaves the caller's alone.
  style.size *= space_.pixelsPerUnit();
  style.align = across == 0 ? TextAlign::Left : across == 1 ? TextAlign::Right : TextAlign::Center;
  painter_.DrawText(text, style, space_.ToPixels(m.Apply(point)), {across, down}, m.degrees(),
                    m.scaleX());
}

}  // namespace engine
