/*
 * Slides a rect between a hidden and a shown position with tweens, starting hidden and inactive.
 * The object is active only from the start of a show to the end of a hide, so both slides are
 * visible.
 */
#include "game/ui/canvas_pos_transition.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

engine::Tween Slide(engine::TweenManager& tweens, engine::RectTransform* rect, engine::Vec2 to) {
  return tweens
      .To<engine::Vec2>(
          rect, [rect] { return rect->anchoredPosition(); },
          [rect](engine::Vec2 p) { rect->setAnchoredPosition(p); }, to,
          CanvasPosTransition::kSlideSeconds)
      .SetSnapping(true);
}

}  // namespace

void CanvasPosTransition::OnCreate() {
  rect->setAnchoredPosition(pos_hide);
  rect->gameObject().SetActive(false);
}

void CanvasPosTransition::Show() {
  rect->gameObject().SetActive(true);
  Slide(scene().Service<engine::TweenManager>(), rect, pos_show).SetEase(engine::Ease::OutCubic);
}

void CanvasPosTransition::Hide() {
  engine::GameObject* target = &rect->gameObject();
  // Deactivation waits for the slide to finish; done right away, it would make the object vanish
  // before it moved.
  Slide(scene().Service<engine::TweenManager>(), rect, pos_hide)
      .SetEase(engine::Ease::InCubic)
      .OnComplete([target] { target->SetActive(false); });
}

}  // namespace game
