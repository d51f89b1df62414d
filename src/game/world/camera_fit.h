#pragma once
// Fixes the camera's visible height to the design height; the width follows the screen.
#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace game {

class CameraFit : public engine::Component {
 public:
  static constexpr engine::Vec2 VISIBLE_SIZE{960, 640};

  void OnCreate() override;
};

}  // namespace game
