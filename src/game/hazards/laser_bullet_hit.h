#pragma once
// The flash where a bullet strikes a ball: its ring grows and fades out, then it goes.
#include "engine/core/component.h"

namespace game {

class LaserBulletHit : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace game
