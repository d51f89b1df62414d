#pragma once
// A free ball under gravity that bounces about the cave and knocks balls around; it hangs
// motionless while hazards are frozen and counts its hits on balls for an achievement.
#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class TrollBall : public engine::Component {
 public:
  static constexpr engine::Vec2 SIZE{40, 40};

  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEntry(const engine::Collision& collision) override;

  int hits() const { return c_hits; }

 private:
  static bool Frozen();
  void LeaveWhenBehind();

  engine::Rigidbody2D* body = nullptr;
  float gravitity = 1;
  int c_hits = 0;
};

}  // namespace game
