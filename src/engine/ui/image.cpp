/*
 * Draws the active sprite whole or in nine pieces, and can resize the rect to fit it.
 */
#include "engine/ui/image.h"

#include "engine/core/game_object.h"
#include "engine/ui/detail/canvas_painter.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetNativeSize() {
  const Sprite& shown = activeSprite();
  RectTransform* rect = gameObject().GetComponent<RectTransform>();
  if (!shown || !rect) return;
  Vec2 size = shown.size();
  // Equal anchors span none of the parent, so sizeDelta alone then gives the rect's size.
  rect->anchorMax = rect->anchorMin;
  rect->sizeDelta = size;
}

void Image::Draw(CanvasPainter& painter, const UiElement& element, Color drawn) {
  if (type == Type::Sliced && activeSprite()) {
    painter.DrawSliced(element, activeSprite(), drawn);
  } else {
    painter.DrawRect(element, &activeSprite(), drawn);
  }
}

}  // namespace engine
