#pragma once
// What a tween drives, as far as the manager cares: a key to kill and query it by, and the life
// token of the object that owns the property, so the tween dies with that object.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

struct TweenTarget {
  const void* key = nullptr;
  std::shared_ptr<const bool> life;

  TweenTarget(const void* key_, std::shared_ptr<const bool> life_)
      : key(key_), life(std::move(life_)) {}
  TweenTarget(const Transform& transform)
      : key(&transform), life(transform.gameObject().lifeToken()) {}
  // Any component: keyed by the component, living as long as its object.
  template <class C>
  requires requires(const C& c) { c.lifeToken(); }
  TweenTarget(const C* component) : key(component), life(component->lifeToken()) {}

  bool alive() const { return life && *life; }
};

}  // namespace engine
