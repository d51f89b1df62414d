#pragma once
// The class-level `instance` of a persistent manager: the first one registers itself at creation
// and survives scene loads; a duplicate that a reload brings destroys its own object at once.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/static_value.h"

namespace engine {

// Call from the manager's creation step; false when `self` was a duplicate and is going away.
template <class T>
bool RegisterPersistent(StaticValue<Ref<T>>& registered, T& self) {
  T* live = registered.get().get();
  if (live && live != &self && !live->gameObject().isDestroyed()) {
    self.scene().Destroy(self.gameObject());
    return false;
  }
  registered = Ref<T>(&self);
  self.scene().MarkPersistent(self.gameObject());
  return true;
}

template <class T>
T* PersistentInstance(const StaticValue<Ref<T>>& registered) {
  T* live = registered.get().get();
  return live && !live->gameObject().isDestroyed() ? live : nullptr;
}

}  // namespace engine
