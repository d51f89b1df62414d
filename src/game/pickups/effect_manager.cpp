/*
 * Spawns effect templates under a layer looked up at creation, and emits arrows from a particle
 * system found in the scene. An effect whose template or particle system is absent is skipped.
 */
#include "game/pickups/effect_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_lookup.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"

namespace game {

engine::StaticValue<engine::Ref<EffectManager>> EffectManager::_instance{nullptr};

EffectManager* EffectManager::instance() {
  return engine::FindInstance(_instance);
}

void EffectManager::OnCreate() {
  if (engine::GameObject* arrows = scene().Find("ArrowParticles")) {
    arrow_particles = arrows->GetComponent<engine::ParticleSystem>();
  }
  layer = scene().Find("layer_ticle");
}

void EffectManager::AddBulletHitEffect(engine::Vec3 position) {
  if (!laser_hit_pref) return;
  scene().Instantiate(*laser_hit_pref, position, layer);
}

void EffectManager::AddGotOneEffect(engine::Vec3 position) {
  if (!got_one_pref) return;
  scene().Instantiate(*got_one_pref, position, layer);
}

void EffectManager::AddAccelEffect(int mark) {
  // Only the latest mark is remembered: marks 3, 3, 4 emit twice. The starting -1 lets the first
  // gate's mark, 0, through.
  if (mark == goal_mark) return;
  goal_mark = mark;
  Emit();
}

void EffectManager::Emit() {
  if (arrow_particles) arrow_particles->Emit(1);
}

}  // namespace game
