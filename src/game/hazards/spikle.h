#pragma once
// A spike ball: a cave piece that kills the ball touching it, then shrinks away.
#include "engine/core/component.h"

namespace game {

class Spikle : public engine::Component {
 public:
  // Set by a live ball that collides with the spike ball.
  bool isDead() const { return _isDead; }
  void isDead(bool value) { _isDead = value; }

 private:
  bool _isDead = false;
};

}  // namespace game
