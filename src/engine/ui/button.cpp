/*
 * Keeps the pointer state sent by the event router, raises the button's events and fades the
 * target graphic's tint to match that state every frame.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::OnCreate() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Button::OnDisable() {
  // Otherwise a button disabled while held would come back looking pressed.
  pressed_ = false;
  hovered_ = false;
}

void Button::OnPointerDown() {
  if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp() {
  pressed_ = false;
}

void Button::OnPointerClick() {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerEnter() {
  hovered_ = true;
  onPointerEnter.Raise();
}

void Button::OnPointerExit() {
  hovered_ = false;
  onPointerExit.Raise();
}

Color Button::TargetTint() const {
  if (!IsInteractable()) return colors.disabled;
  if (pressed_) return colors.pressed;
  if (hovered_) return colors.highlighted;
  return colors.normal;
}

void Button::OnFrame() {
  if (!targetGraphic) return;
  Color target = TargetTint();
  if (!tint_started_) {
    tint_started_ = true;
    tint_from_ = tint_to_ = target;
    // The fade counts as already over, so the first colour shows at once.
    tint_elapsed_ = colors.fadeDuration;
  } else if (target != tint_to_) {
    // Starts from the tint on screen, so a change in mid-fade does not jump. With a fade of 0.1, t
    // is 0.25 after 0.025 seconds.
    tint_from_ = targetGraphic->tint();
    tint_to_ = target;
    tint_elapsed_ = 0;
  }
  tint_elapsed_ += scene().clock().unscaledDeltaTime();
  float t = colors.fadeDuration > 0 ? std::min(1.0f, tint_elapsed_ / colors.fadeDuration) : 1.0f;
  targetGraphic->setTint(Color::Lerp(tint_from_, tint_to_, t));
}

}  // namespace engine
