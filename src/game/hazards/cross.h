#pragma once
// A cross spinning on a motorised hinge pinned where it was placed: faster as the level rises,
// stopped dead while hazards are frozen.
#include "engine/core/component.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class Cross : public engine::Component {
 public:
  // The motor speed factor at a difficulty level.
  static float SpeedFactor(int level);

  void OnStart() override;
  void OnFrame() override;

 private:
  engine::HingeJoint2D* j = nullptr;
  engine::Rigidbody2D* body = nullptr;
};

}  // namespace game
