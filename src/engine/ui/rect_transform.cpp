/*
 * Derives a rect's size, position and matrix from its anchors and its chain of parents. Position
 * is stored twice, as the Transform's local position and as anchored_, which differ by a reference
 * point. written_local_ holds the last local position this class read or wrote, so a mismatch
 * means the Transform was moved directly. Absorb then recomputes anchored_, and has to do so
 * before ApplyLayout writes, or that move would be lost.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"

namespace engine {

// Looks at the direct parent only, so a plain object in between makes this rect a root.
RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
  RectTransform* parent = parentRect();
  return parent ? parent->size() : Vec2{};
}

Vec2 RectTransform::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
  // The rect's own pivot picks the point between the anchors. With anchors 0 and 1, pivot 0.5 and
  // a parent 200 wide with pivot 0, x comes to 0.5 * 200 = 100.
  Vec2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
              anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  return {(anchor.x - parentPivot.x) * parentSize.x, (anchor.y - parentPivot.y) * parentSize.y};
}

Vec2 RectTransform::ReferenceIn(const RectTransform* parent, Vec2 parentSize) const {
  return parent ? AnchorReference(parentSize, parent->pivot) : Vec2{};
}

void RectTransform::Absorb(Vec2 reference) const {
  Vec2 local = localPosition();
  if (synced_ && local == written_local_) return;
  anchored_ = local - reference;
  written_local_ = local;
  synced_ = true;
}

Vec2 RectTransform::anchoredPosition() const {
  Vec2 local = localPosition();
  if (!synced_ || local != written_local_) {
    RectTransform* parent = parentRect();
    Absorb(ReferenceIn(parent, parent ? parent->size() : Vec2{}));
  }
  return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  RectTransform* parent = parentRect();
  Vec2 parentSize = parent ? parent->size() : Vec2{};
  // Marks the current local position as seen. Otherwise the Absorb inside ApplyLayout could take
  // it for an outside move and overwrite the new anchored_.
  Absorb(ReferenceIn(parent, parentSize));
  anchored_ = position;
  ApplyLayout(parent, parentSize);
}

Vec2 RectTransform::localPosition() const {
  return transform().localPosition().xy();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  Vec2 parentSize = ParentSize();
  if (axis == Axis::Horizontal) {
    // For a value of 250 under a parent 300 wide with anchors 0 and 1, sizeDelta.x becomes -50.
    sizeDelta.x = value - (anchorMax.x - anchorMin.x) * parentSize.x;
  } else {
    sizeDelta.y = value - (anchorMax.y - anchorMin.y) * parentSize.y;
  }
}

void RectTransform::ApplyLayout(const RectTransform* parent, Vec2 parentSize) {
  Vec2 reference = ReferenceIn(parent, parentSize);
  Absorb(reference);
  Vec2 local = reference + anchored_;
  Vec3 current = transform().localPosition();
  if (current.x != local.x || current.y != local.y) {
    transform().setLocalPosition({local.x, local.y, current.z});
  }
  written_local_ = local;
}

const RectTransform::Parts& RectTransform::parts() const {
  const auto& components = gameObject().components();
  if (components.size() == parts_seen_) return parts_;
  parts_ = {};
  for (const auto& c : components) {
    Component* p = c.get();
    if (!parts_.graphic) parts_.graphic = dynamic_cast<Graphic*>(p);
    if (!parts_.group) parts_.group = dynamic_cast<CanvasGroup*>(p);
    if (!parts_.mask) parts_.mask = dynamic_cast<RectMask2D*>(p);
    if (!parts_.button) parts_.button = dynamic_cast<Button*>(p);
  }
  parts_seen_ = components.size();
  return parts_;
}

Affine2D RectTransform::LocalMatrix() const {
  Vec3 scale = transform().localScale();
  return Affine2D::FromTrs(localPosition(), transform().localRotation(), {scale.x, scale.y});
}

Affine2D RectTransform::canvasMatrix() const {
  // The root's own space is canvas space.
  Affine2D m;
  for (const RectTransform* r = this; r->parentRect(); r = r->parentRect()) {
    m = r->LocalMatrix().Then(m);
  }
  return m;
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  Vec2 s = size();
  Vec2 lo = RectMinFor(s);
  Vec2 hi = lo + s;
  Affine2D m = canvasMatrix();
  return {m.Apply(lo), m.Apply({lo.x, hi.y}), m.Apply(hi), m.Apply({hi.x, lo.y})};
}

bool RectTransform::ContainsCanvasPoint(Vec2 point) const {
  // Taking the point back into the rect's own space keeps the test a plain range check when the
  // rect is rotated or scaled. Points on the edges count as inside.
  Vec2 local = canvasMatrix().Inverse().Apply(point);
  Vec2 s = size();
  Vec2 lo = RectMinFor(s);
  return local.x >= lo.x && local.x <= lo.x + s.x && local.y >= lo.y && local.y <= lo.y + s.y;
}

}  // namespace engine
