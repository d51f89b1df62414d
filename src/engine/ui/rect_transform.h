#pragma once
// The rectangle of an interface element inside its parent's: anchors (fractions of the parent's
// rect), pivot (fraction of its own rect), anchored position (pivot relative to the anchors)
// and size delta (size beyond the anchors' span). Position, z-rotation and scale stay in the
// object's Transform: the anchored position is kept in step with the local position, so moving
// either one moves the element, and a parent that changes size keeps the anchored position.
#include <array>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/ui/affine_2d.h"

namespace engine {

class Button;
class CanvasGroup;
class Graphic;
class RectMask2D;

class RectTransform : public Component {
 public:
  // The interface components on the same object, looked up again when components are added.
  struct Parts {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    Button* button = nullptr;
  };

  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);
  Vec2 localPosition() const;

  Vec2 size() const { return SizeIn(ParentSize()); }
  float width() const { return size().x; }
  float height() const { return size().y; }
  // The rect's lower-left corner relative to its pivot, in its own units.
  Vec2 rectMin() const { return RectMinFor(size()); }
  // Sets sizeDelta so that the rect's size along `axis` becomes `value`.
  void SetSizeWithCurrentAnchors(Axis axis, float value);

  // The parent element's rect, or null for a root (the canvas).
  RectTransform* parentRect() const;
  // From this rect's own space (origin at the pivot) to canvas units.
  Affine2D canvasMatrix() const;
  // Corners in canvas units: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  bool ContainsCanvasPoint(Vec2 point) const;

  // Called by the layout pass, parents first: writes the local position the anchored
  // position asks for under the parent's current rect (none for a root).
  void ApplyLayout(const RectTransform* parent, Vec2 parentSize);
  const Parts& parts() const;
  Vec2 SizeIn(Vec2 parentSize) const {
    return {sizeDelta.x + (anchorMax.x - anchorMin.x) * parentSize.x,
            sizeDelta.y + (anchorMax.y - anchorMin.y) * parentSize.y};
  }
  Vec2 RectMinFor(Vec2 ownSize) const { return {-pivot.x * ownSize.x, -pivot.y * ownSize.y}; }
  // Where the anchored position is measured from, in the parent's space.
  Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;
  Affine2D LocalMatrix() const;

 private:
  Vec2 ParentSize() const;
  Vec2 ReferenceIn(const RectTransform* parent, Vec2 parentSize) const;
  // Takes over a local position that someone moved directly.
  void Absorb(Vec2 reference) const;

  mutable Vec2 anchored_;
  mutable Vec2 written_local_;
  mutable bool synced_ = false;
  mutable Parts parts_;
  mutable std::size_t parts_seen_ = 0;
};

}  // namespace engine
