#pragma once
// Slide transition: the rect waits inactive at `pos_hide`, slides to `pos_show` on Show and
// back on Hide, going inactive when it arrives.
#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine {
class RectTransform;
}

namespace game {

class CanvasPosTransition : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  engine::Vec2 pos_show;
  engine::Vec2 pos_hide;
  engine::RectTransform* rect = nullptr;

  void Show();
  void Hide();

  void OnCreate() override;
};

}  // namespace game
