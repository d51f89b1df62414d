/*
 * Swallows the first enable by setting a flag that stays set, then plays the particle system, if
 * there is one, on later enables.
 */
#include "game/pickups/particles_activator.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace game {

void ParticlesActivator::OnEnable() {
  if (!flagIn) {
    flagIn = true;
    return;
  }
  if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace game
