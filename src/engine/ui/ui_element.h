#pragma once
// One visible element as the layout pass found it this frame, in drawing order.
#include "engine/core/vec2.h"
#include "engine/ui/affine_2d.h"

namespace engine {

class RectTransform;
class Graphic;

struct UiElement {
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  // From the rect's own space (origin at its pivot) to canvas units.
  Affine2D matrix;
  Vec2 size;
  Vec2 rectMin;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Index into the layout's clip rects, or -1 when nothing cuts the element.
  int clip = -1;

  bool Contains(Vec2 canvasPoint) const {
    Vec2 p = matrix.Inverse().Apply(canvasPoint);
    return p.x >= rectMin.x && p.x <= rectMin.x + size.x && p.y >= rectMin.y &&
           p.y <= rectMin.y + size.y;
  }
};

}  // namespace engine
