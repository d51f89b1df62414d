#pragma once
// The ball's placeholder art, drawn in code: a shaded disc for the body and a ring for the shield.
#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace game {

class BallArt {
 public:
  // Both one world unit per pixel, sized for a ball at grow 1.
  static engine::Sprite Body();
  static engine::Sprite Shield();

  // How a skin dresses the ball: body colour, a second colour and the pattern drawn with it.
  enum class Pattern { Plain, Stripes, Dots, Ring, Eyes, Split, Star };
  struct Look {
    engine::Color body;
    engine::Color accent;
    Pattern pattern = Pattern::Plain;
  };
  // The ball in `look`, `size` pixels across: the in-game picture at the ball's size, the
  // picker's picture larger.
  static engine::Sprite Skin(const Look& look, int size);
};

}  // namespace game
