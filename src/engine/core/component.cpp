/*
 * Gives a component its links to the object and scene, and forwards timed work to the scene's
 * scheduler under the component's own address. These calls go through owner_, so they need an
 * attached component and cannot be used in a constructor.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

Scene& Component::scene() const {
  return owner_->scene();
}

std::shared_ptr<const bool> Component::lifeToken() const {
  return owner_->lifeToken();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The setting is stored even when no step may run yet, as on an inactive object.
  if (!created_ || owner_->isDestroyed() || !owner_->activeInHierarchy()) return;
  if (enabled && !enable_notified_) {
    // Marked before the step runs, so a SetEnabled call made inside OnEnable sees the current
    // state and the steps stay paired.
    enable_notified_ = true;
    OnEnable();
    scene().OnComponentEnabled(*this);
  } else if (!enabled && enable_notified_) {
    enable_notified_ = false;
    OnDisable();
  }
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  // The delay becomes an absolute time: 0.5 asked for at 10 is due at 10.5.
  scene().scheduler().Schedule(*this, std::move(name), scene().clock().time() + delay,
                               std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  scene().scheduler().Cancel(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
  return scene().scheduler().IsPending(*this, name);
}

void Component::StartRoutine(Routine routine) {
  scene().scheduler().StartRoutine(*this, std::move(routine), scene().clock().time());
}

void Component::StopAllRoutines() {
  scene().scheduler().StopRoutines(*this);
}

}  // namespace engine
