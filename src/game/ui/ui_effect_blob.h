#pragma once
// Attention pulse: punches the element's scale now and then, or on request.
#include <array>

#include "engine/core/component.h"
#include "engine/core/vec3.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace game {

class UiEffectBlob : public engine::Component {
 public:
  engine::Vec3 blob_scale{0.2f, 0.2f, 0};
  float blob_duration = 1;
  int blob_vibration = 5;
  // Negative: no automatic punches.
  float blob_awake_delay = 1;
  std::array<float, 2> blob_interval{4, 6};

  void StartBlob(float delay);
  void PulseBlob();
  void StopBlob();

  void OnCreate() override;

 private:
  engine::Tween Punch();
  void PunchStep();

  engine::RectTransform* rt = nullptr;
  engine::Tween tween;
};

}  // namespace game
