#pragma once
// A pick-up in the cave: the first living ball to touch it applies its effect, a short effect
// marks the spot, and the pick-up removes itself on its next frame.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {
struct Template;
}

namespace game {

class Powerup : public engine::Component {
 public:
  enum class TypePowerup { Magnet = 0, Shield = 1, Freeze = 2, Song = 3, Skin = 4 };

  static constexpr float kMagnetSeconds = 12;
  static constexpr float kFreezeSeconds = 8;

  void OnFrame() override;
  void OnTriggerEntry(engine::GameObject& other) override;

  bool isDead() const { return _isDead; }
  void isDead(bool value) { _isDead = value; }

  TypePowerup type = TypePowerup::Magnet;
  std::shared_ptr<const engine::AudioClip> sound_pick;
  const engine::Template* pick_effect = nullptr;

 private:
  void Apply() const;

  bool _isDead = false;
};

}  // namespace game
