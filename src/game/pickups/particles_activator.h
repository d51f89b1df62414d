#pragma once
// Replays its object's particle effect each time the object is shown again, not the first time.
#include "engine/core/component.h"

namespace game {

class ParticlesActivator : public engine::Component {
 public:
  void OnEnable() override;

 private:
  bool flagIn = false;
};

}  // namespace game
