#pragma once
// Tells colliders and hinges when Box2D destroyed their fixture or joint along with a body.
#include <box2d/box2d.h>

namespace engine {

class DestructionRelay : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;
};

}  // namespace engine
