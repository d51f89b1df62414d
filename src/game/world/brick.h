#pragma once
// A rock brick whose texture repeats once per cell instead of stretching with the brick.
#include "engine/core/component.h"

namespace game {

class Brick : public engine::Component {
 public:
  // Copies the brick's local scale into its sprite's "RepeatX" and "RepeatY".
  void UpdateMaterial();

  void OnEnable() override;
};

}  // namespace game
