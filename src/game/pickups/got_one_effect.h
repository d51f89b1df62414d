#pragma once
// The score sprite over a ball that crossed a goal line: it rises 60 units in a second and fades
// out over the second half, then goes.
#include "engine/core/component.h"

namespace game {

class GotOneEffect : public engine::Component {
 public:
  static constexpr float kRise = 60;

  void OnStart() override;
};

}  // namespace game
