#include "game/hazards/time_manager.h"

#include "engine/core/instance_lookup.h"

namespace game {

engine::StaticValue<engine::Ref<TimeManager>> TimeManager::_instance{nullptr};

TimeManager* TimeManager::instance() {
  return engine::FindInstance(_instance);
}

// A new freeze replaces the pending end of an earlier one rather than adding to it.
void TimeManager::SetEnemyTimeScale(float val, float dur) {
  enemyTimeScale_ = val;
  CancelInvoke("ResetEnemyTimeScale");
  if (dur != 0) Invoke("ResetEnemyTimeScale", dur, [this] { ResetEnemyTimeScale(); });
}

void TimeManager::ResetEnemyTimeScale() {
  SetEnemyTimeScale(1, 0);
}

}  // namespace game
