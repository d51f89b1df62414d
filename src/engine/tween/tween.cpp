/*
 * Turns a handle's calls into writes on the manager's slot, looked up by id each time since slots
 * move in memory. A default-made handle has no manager and changes nothing. Setters return the
 * handle for chaining.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/tween/tween_manager.h"

namespace engine {

Tween& Tween::SetDelay(float seconds) {
  if (auto* slot = manager_ ? manager_->Find(id_) : nullptr) slot->delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* slot = manager_ ? manager_->Find(id_) : nullptr) slot->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count) {
  // Zero becomes one run, because Advance treats every count that is not positive as endless.
  if (auto* slot = manager_ ? manager_->Find(id_) : nullptr) slot->loops = count == 0 ? 1 : count;
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  if (auto* slot = manager_ ? manager_->Find(id_) : nullptr) slot->snapping = snapping;
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  if (auto* slot = manager_ ? manager_->Find(id_) : nullptr) slot->realTime = realTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (auto* slot = manager_ ? manager_->Find(id_) : nullptr) slot->onComplete = std::move(call);
  return *this;
}

bool Tween::IsPlaying() const {
  const TweenManager* manager = manager_;
  // The pointer to const above selects the const Find; Playing then also checks that the owner is
  // alive.
  const auto* slot = manager ? manager->Find(id_) : nullptr;
  return slot && manager->Playing(*slot);
}

}  // namespace engine
