#pragma once
// What a collision entry tells both bodies' components, after the physics step.
#include "engine/core/vec2.h"

namespace engine {

class GameObject;

struct Collision {
  GameObject* other = nullptr;
  Vec2 point;
  Vec2 normal;
  Vec2 relativeVelocity;
};

}  // namespace engine
