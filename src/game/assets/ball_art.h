#pragma once
// The ball's placeholder art, drawn in code: a shaded disc for the body and a ring for the shield.
#include "engine/render/sprite.h"

namespace game {

class BallArt {
 public:
  // Both one world unit per pixel, sized for a ball at grow 1.
  static engine::Sprite Body();
  static engine::Sprite Shield();
};

}  // namespace game
