#pragma once
// The magnet of a ball: a point effector that pulls particles toward it while switched on.
#include "engine/core/component.h"

namespace engine {
class PointEffector2D;
}

namespace game {

class HeroMagnet : public engine::Component {
 public:
  void OnCreate() override;
  void MagnetUp();
  void MagnetDown();
  bool isUp() const { return _isUp; }

 private:
  bool _isUp = false;
  engine::PointEffector2D* pe = nullptr;
};

}  // namespace game
