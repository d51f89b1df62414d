#pragma once
// The continue panel's countdown: the bar slides left by its own width over 10 s of game time,
// then declines the offer as if "btn-continue-close" had been pressed.
#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine {
class RectTransform;
}

namespace game {

class ContinueBar : public engine::Component {
 public:
  static constexpr float kSeconds = 10;

  void StopCount();
  bool isCounting() const { return counting; }

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  engine::RectTransform* rect = nullptr;
  bool flagIn = false;
  float t = 0;
  engine::Vec2 v, v0, v1;
  bool counting = false;
};

}  // namespace game
