#pragma once
// A floating particle that balls collect to grow.
#include "engine/core/component.h"

namespace game {

class Ticle : public engine::Component {
 public:
  // Set by the ball that touches it, so that a particle is collected once.
  bool isCollect() const { return _isCollect; }
  void isCollect(bool value) { _isCollect = value; }

 private:
  bool _isCollect = false;
};

}  // namespace game
