#pragma once
// The class-level `instance` of a scene-bound manager: the cached object while it lives and is
// active, else the first active object of that class in the current scene, cached again.
// Inactive objects never answer: a parked copy (an idle pooled one, say) is not the manager.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/static_value.h"

namespace engine {

template <class T>
T* FindInstance(StaticValue<Ref<T>>& cache) {
  if (T* cached = cache.get().get();
      cached && !cached->gameObject().isDestroyed() && cached->gameObject().activeInHierarchy()) {
    return cached;
  }
  Scene* scene = Scene::Current();
  T* found = scene ? scene->FindObjectOfType<T>() : nullptr;
  cache = Ref<T>(found);
  return found;
}

}  // namespace engine
