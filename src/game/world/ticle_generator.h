#pragma once
// Scatters particles and goal lines ahead of the view as the camera advances.
#include "engine/core/component.h"

namespace game {

class TicleGenerator : public engine::Component {
 public:
  // Camera travel between two particle batches; world streaming's look-ahead margin too.
  static constexpr float TICLE_INTERVAL = 200;
  static constexpr float GOAL_INTERVAL = 2000;
};

}  // namespace game
