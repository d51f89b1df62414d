#pragma once
// Makes the short visual effects other parts ask for at a point of the world.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "engine/core/vec3.h"

namespace engine {
class GameObject;
class ParticleSystem;
struct Template;
}  // namespace engine

namespace game {

class EffectManager : public engine::Component {
 public:
  static EffectManager* instance();

  void OnCreate() override;
  // The laser-hit flash where a bullet struck a ball.
  void AddBulletHitEffect(engine::Vec3 position);
  // The score sprite at a ball's position.
  void AddGotOneEffect(engine::Vec3 position);
  // One arrow burst per goal line, however many balls cross it.
  void AddAccelEffect(int mark);
  void Emit();

  const engine::Template* laser_hit_pref = nullptr;
  const engine::Template* got_one_pref = nullptr;

 private:
  static engine::StaticValue<engine::Ref<EffectManager>> _instance;

  engine::ParticleSystem* arrow_particles = nullptr;
  engine::GameObject* layer = nullptr;
  int goal_mark = -1;
};

}  // namespace game
