#pragma once
// The enemy clock: 1 while hazards act, 0 while a freeze holds them; every hazard tests it for 0.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace game {

class TimeManager : public engine::Component {
 public:
  static TimeManager* instance();

  float enemyTimeScale() const { return enemyTimeScale_; }
  // A `dur` other than 0 schedules the return to 1 that many seconds of game time later.
  void SetEnemyTimeScale(float val, float dur);
  void ResetEnemyTimeScale();

 private:
  static engine::StaticValue<engine::Ref<TimeManager>> _instance;
  float enemyTimeScale_ = 1;
};

}  // namespace game
