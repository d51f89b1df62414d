#include "engine/ui/detail/canvas_painter.h"

namespace engine {

void CanvasPainter::SetClip(const CanvasBox* box) {
  if (box == clip_) return;
  clip_ = box;
  if (!box) {
    painter_.SetClip(std::nullopt);
    return;
  }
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
  Quad corners{space_.ToPixels(m.Apply({lo.x, hi.y})), space_.ToPixels(m.Apply(hi)),
               space_.ToPixels(m.Apply({hi.x, lo.y})), space_.ToPixels(m.Apply(lo))};
  if (sprite && *sprite) {
    painter_.DrawSprite(*sprite, corners, color);
  } else {
    painter_.FillQuad(corners, color);
  }
}

void CanvasPainter::DrawText(const UiElement& element, std::string_view text, TextStyle style,
                             TextAnchor anchor) {
  if (text.empty() || style.color.a <= 0) return;
  int index = static_cast<int>(anchor);
  // Fractions across the rect (from the left) and down it (from the top).
  float across = static_cast<float>(index % 3) * 0.5f;
  float down = static_cast<float>(index / 3) * 0.5f;
  Vec2 lo = element.rectMin;
  Vec2 point{lo.x + element.size.x * across, lo.y + element.size.y * (1 - down)};
  const Affine2D& m = element.matrix;
  style.size *= space_.pixelsPerUnit();
  style.align = across == 0 ? TextAlign::Left : across == 1 ? TextAlign::Right : TextAlign::Center;
  painter_.DrawText(text, style, space_.ToPixels(m.Apply(point)), {across, down}, m.degrees(),
                    m.scaleX());
}

}  // namespace engine
