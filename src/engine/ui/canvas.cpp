#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform* Canvas::rect() const {
  return gameObject().GetComponent<RectTransform>();
}

void Canvas::OnEnable() {
  if (UiSystem* ui = scene().TryService<UiSystem>()) ui->Register(*this);
}

void Canvas::OnDisable() {
  if (UiSystem* ui = scene().TryService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
