#pragma once
// One strip of backdrop; it removes itself once well behind the view.
#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace game {

class BackgroundChunk : public engine::Component {
 public:
  static constexpr engine::Vec2 SIZE{1920, 640};

  void OnFrame() override;
};

}  // namespace game
