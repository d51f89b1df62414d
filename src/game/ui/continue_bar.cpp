/*
 * Turns elapsed game time into a position between two points fixed at creation, and at the end
 * sends the close button's id to GuiManager. StopCount ends the run early, so no close follows.
 */
#include "game/ui/continue_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/gui_manager.h"

namespace game {

void ContinueBar::OnCreate() {
  rect = gameObject().GetComponent<engine::RectTransform>();
  v0 = {0, 0};
  v1 = {-rect->width(), 0};
}

// The activation at scene load only notes itself.
void ContinueBar::OnEnable() {
  if (!flagIn) {
    flagIn = true;
    return;
  }
  t = 0;
  counting = true;
  rect->setAnchoredPosition({0, 0});
}

void ContinueBar::OnFrame() {
  if (!counting) return;
  // t is a fraction of the whole run: after 2.5 s it is 0.25, and a bar 400 wide stands at x =
  // -100.
  t += scene().clock().deltaTime() / kSeconds;
  float k = std::clamp(t, 0.0f, 1.0f);
  v = {v0.x + (v1.x - v0.x) * k, v0.y + (v1.y - v0.y) * k};
  rect->setAnchoredPosition(v);
  if (t >= 1) {
    counting = false;
    GuiManager::instance()->OnButtonClick("btn-continue-close");
  }
}

void ContinueBar::StopCount() {
  counting = false;
}

}  // namespace game
