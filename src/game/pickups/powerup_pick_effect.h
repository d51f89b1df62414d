#pragma once
// The ring left where a pick-up was taken: it grows and fades out over a second, then goes.
#include "engine/core/component.h"

namespace game {

class PowerupPickEffect : public engine::Component {
 public:
  void OnStart() override;
  void Die();
};

}  // namespace game
