#pragma once
// One pass over every active canvas, parents before children: places each rect under its
// parent's current size, composes its canvas matrix, multiplies canvas-group alpha and flags
// down the tree, and lists the drawable elements in drawing order (later ones on top).
#include <vector>

#include "engine/ui/canvas_space.h"
#include "engine/ui/detail/canvas_box.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Canvas;

class UiLayout {
 public:
  void Build(const std::vector<Canvas*>& canvases, const CanvasSpace& space);

  const std::vector<UiElement>& elements() const { return elements_; }
  const std::vector<CanvasBox>& clips() const { return clips_; }
  // The topmost element under the point that takes pointer hits, or null.
  const UiElement* Raycast(Vec2 canvasPoint) const;

 private:
  struct Inherited {
    Affine2D matrix;
    Vec2 size;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    int clip = -1;
  };
  void Visit(RectTransform& rect, const RectTransform* parent, const Inherited& from);

  std::vector<UiElement> elements_;
  std::vector<CanvasBox> clips_;
};

}  // namespace engine
