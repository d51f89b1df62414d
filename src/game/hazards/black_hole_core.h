#pragma once
// A trigger zone that throws whatever enters it forward to a random height in the view; a ball
// that lands inside rock dies even through its shield.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace game {

class BlackHoleCore : public engine::Component {
 public:
  // Thrown bodies keep this far from the top and bottom of the view.
  static constexpr float kMargin = 128;

  void OnTriggerEntry(engine::GameObject& other) override;

  std::shared_ptr<const engine::AudioClip> sound_warp;

 private:
  void Land(engine::GameObject& ball);
};

}  // namespace game
