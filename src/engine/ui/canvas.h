#pragma once
// The root of a tree of interface elements, drawn above the world in screen space. Its object
// carries a RectTransform that the interface keeps at the canvas size (see CanvasSpace);
// canvases draw in order of sortingOrder, then of enabling.
#include "engine/core/component.h"
#include "engine/ui/canvas_space.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  RectTransform* rect() const;
  // Puts the rect over the whole canvas space.
  void Fit(const CanvasSpace& space);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
