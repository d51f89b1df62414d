/*
 * Enabling and "Hide" both go through Fade, which records start, target and curve; OnFrame then
 * moves the canvas alpha until the time is up. The object is switched off only at the end of a
 * fade to 0.
 */
#include "game/ui/canvas_transition.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"

namespace game {

void CanvasTransition::OnCreate() {
  canvas = gameObject().GetComponent<engine::CanvasGroup>();
}

// The activation at scene load only notes itself, so panels can be found active.
void CanvasTransition::OnEnable() {
  if (!flagIn) {
    flagIn = true;
    return;
  }
  canvas->alpha = 0;
  Fade(1, engine::Ease::OutCubic);
}

bool CanvasTransition::OnMessage(std::string_view name) {
  if (name != "Hide") return false;
  Fade(0, engine::Ease::InCubic);
  return true;
}

// Starts from the current alpha, so a "Hide" sent halfway through a fade-in continues from there
// without a jump.
void CanvasTransition::Fade(float to, engine::Ease ease) {
  from_ = canvas->alpha;
  to_ = to;
  elapsed_ = 0;
  ease_ = ease;
  fading_ = true;
}

void CanvasTransition::OnFrame() {
  if (!fading_) return;
  elapsed_ += scene().clock().unscaledDeltaTime();
  float k = engine::Evaluate(ease_, std::min(elapsed_ / kFadeSeconds, 1.0f));
  canvas->alpha = from_ + (to_ - from_) * k;
  if (elapsed_ < kFadeSeconds) return;
  fading_ = false;
  if (to_ == 0) gameObject().SetActive(false);
}

}  // namespace game
