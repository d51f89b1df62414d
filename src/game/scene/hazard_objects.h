#pragma once
// The hazards' loose templates, which the cave pieces and the effects make copies of: the laser
// bullet with its trail ("LaserBullet"), its hit flash ("LaserBulletHit", handed to
// "EffectManager") and the spike ball track ("SpiklePath").
#include <memory>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"

namespace engine {
class GameObject;
}

namespace game {

class HazardObjects {
 public:
  static constexpr float kBulletTrailWidth = 8;

  static void Build(engine::Scene& scene);
  // A ring of line points in local space, for the flashes that grow from a point.
  static void AddRing(engine::GameObject& root, float radius, float width);
  // A burst of glowing sparks thrown once when the flash appears.
  static void AddSparks(engine::GameObject& root, engine::Color from, engine::Color to,
                        float speed);

 private:
  static void BuildBullet(engine::GameObject& root);
  static void BuildHit(engine::GameObject& root);
  static void BuildPath(engine::GameObject& root, const std::shared_ptr<engine::Texture>& dash);
};

}  // namespace game
