/*
 * Enters a canvas with the scene's UiSystem while it is enabled and sizes its root rect to the
 * canvas space.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform* Canvas::rect() const {
  return gameObject().GetComponent<RectTransform>();
}

void Canvas::Fit(const CanvasSpace& space) {
  RectTransform* root = rect();
  if (!root) return;
  root->anchorMin = root->anchorMax = root->pivot = {0.5f, 0.5f};
  root->sizeDelta = space.size();
  root->setAnchoredPosition({});
}

void Canvas::OnEnable() {
  UiSystem* ui = scene().TryService<UiSystem>();
  // Without a UiSystem the canvas is neither registered nor fitted.
  if (!ui) return;
  ui->Register(*this);
  Fit(ui->space());
}

void Canvas::OnDisable() {
  // Looked up again, as no pointer to the service is kept.
  if (UiSystem* ui = scene().TryService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
