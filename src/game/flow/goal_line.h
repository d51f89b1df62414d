#pragma once
// The score gate: a vertical trigger strip that each ball scores on once.
#include "engine/core/component.h"
#include "engine/core/static_value.h"
#include "engine/core/vec2.h"

namespace game {

class GoalLine : public engine::Component {
 public:
  static constexpr engine::Vec2 SIZE{50, 640};
  // The next mark to hand out; marks stay unique across runs.
  static engine::StaticValue<int> LAST_MARK;

  void OnCreate() override;
  void OnFrame() override;

  int mark = 0;
  bool isDead = false;
};

}  // namespace game
