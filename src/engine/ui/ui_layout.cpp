/*
 * Flattens the canvas trees into one list of elements in drawing order, which Raycast then
 * searches from the back. Visit walks parents before children and passes down matrix, size, group
 * state and clip index in an Inherited value. Each masked rect adds a box to clips_, and elements
 * refer to it by index.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
CanvasBox BoxOf(const Affine2D& matrix, Vec2 lo, Vec2 size) {
  Vec2 hi = lo + size;
  Vec2 corners[4] = {matrix.Apply(lo), matrix.Apply({lo.x, hi.y}), matrix.Apply(hi),
                     matrix.Apply({hi.x, lo.y})};
  CanvasBox box{corners[0], corners[0]};
  for (Vec2 c : corners) {
    box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
    box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
  }
  return box;
}
}  // namespace

void UiLayout::Build(const std::vector<Canvas*>& canvases, const CanvasSpace& space) {
  // Ends the validity of element pointers that Raycast returned from the previous build.
  elements_.clear();
  clips_.clear();
  for (Canvas* canvas : canvases) {
    RectTransform* root = canvas->rect();
    if (!root || !canvas->isActiveAndEnabled()) continue;
    canvas->Fit(space);
    Inherited top;
    top.size = space.size();
    Visit(*root, nullptr, top);
  }
}

void UiLayout::Visit(RectTransform& rect, const RectTransform* parent, const Inherited& from) {
  GameObject& object = rect.gameObject();
  if (!object.activeInHierarchy()) return;
  // A copy, so what this object changes reaches its descendants but not its siblings.
  Inherited here = from;
  if (parent) {
    rect.ApplyLayout(parent, from.size);
    here.matrix = from.matrix.Then(rect.LocalMatrix());
    here.size = rect.SizeIn(from.size);
  }
  const RectTransform::Parts& parts = rect.parts();
  if (parts.group && parts.group->enabled()) {
    here.alpha *= parts.group->alpha;
    here.interactable = here.interactable && parts.group->interactable;
    here.blocksRaycasts = here.blocksRaycasts && parts.group->blocksRaycasts;
  }
  if (parts.button) parts.button->SetGroupsAllow(here.interactable);
  Vec2 rectMin = rect.RectMinFor(here.size);
  if (parts.mask && parts.mask->enabled()) {
    CanvasBox box = BoxOf(here.matrix, rectMin, here.size);
    // Intersecting with the outer cut means a nested mask can only narrow the visible area.
    if (here.clip >= 0) box = box.Intersect(clips_[static_cast<std::size_t>(here.clip)]);
    clips_.push_back(box);
    here.clip = static_cast<int>(clips_.size()) - 1;
  }
  if (parts.graphic && parts.graphic->enabled()) {
    // Added before the children are visited, so they draw over it. The clip is already updated, so
    // a mask also cuts the graphic on its own object.
    elements_.push_back({&rect, parts.graphic, here.matrix, here.size, rectMin, here.alpha,
                         here.interactable, here.blocksRaycasts, here.clip});
  }
  for (Transform* child : object.transform().children()) {
    // A child without a RectTransform is skipped together with everything below it.
    if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) {
      Visit(*childRect, &rect, here);
    }
  }
}

const UiElement* UiLayout::Raycast(Vec2 canvasPoint) const {
  // The last element drawn lies on top, so the first match from the end is the one the user sees
  // there.
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
    if (it->clip >= 0 && !clips_[static_cast<std::size_t>(it->clip)].Contains(canvasPoint)) {
      continue;
    }
    if (it->Contains(canvasPoint)) return &*it;
  }
  return nullptr;
}

}  // namespace engine
