#pragma once
// Fade-in for interface objects built from sprites: each activation brings the object to the
// camera and fades its sprites in.
#include "engine/core/component.h"

namespace game {

class UiGameObject : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
