#pragma once
// The class-level `instance` of a scene-bound manager: the cached object while it lives, else
// the one object of that class in the current scene, cached again.
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/static_value.h"

namespace engine {

template <class T>
T* FindInstance(StaticValue<Ref<T>>& cache) {
  if (T* cached = cache.get().get(); cached && !cached->gameObject().isDestroyed()) return cached;
  Scene* scene = Scene::Current();
  T* found = scene ? scene->FindObjectOfType<T>(true) : nullptr;
  cache = Ref<T>(found);
  return found;
}

}  // namespace engine
