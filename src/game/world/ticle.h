#pragma once
// A floating particle that balls collect to grow. It drifts from a small random push, jumps on
// the music's kicks or snares, and goes when collected (with a sound) or left behind.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/render/sprite.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Ticle : public engine::Component {
 public:
  static constexpr engine::Vec2 SIZE{30, 30};

  std::shared_ptr<const engine::AudioClip> sound_collect;
  // Shared by every particle of the template, so a spawn copies no list.
  std::shared_ptr<const std::vector<engine::Sprite>> skins;
  bool isDead = false;
  engine::Vec2 last_push_dir{1, 1};
  bool the_kick = true;
  engine::Vec2 push;

  // Set by the ball that touches it, so that a particle is collected once.
  bool isCollect() const { return _isCollect; }
  void isCollect(bool value) { _isCollect = value; }

  void Collect();
  void Die();

  void OnCreate() override;
  void OnFrame() override;

 private:
  void BeatPush();

  engine::Rigidbody2D* body_ = nullptr;
  bool _isCollect = false;
};

}  // namespace game
