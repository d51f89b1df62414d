/*
 * Creates three objects in the given scene, attaching a manager component to two and leaving the
 * layer object bare.
 */
#include "game/scene/world_objects.h"

#include "engine/core/game_object.h"
#include "game/flow/game_world.h"
#include "game/pickups/effect_manager.h"

namespace game {

void WorldObjects::Build(engine::Scene& scene) {
  scene.CreateObject("layer_ticle");
  scene.CreateObject("GameWorld").AddComponent<GameWorld>();
  scene.CreateObject("EffectManager").AddComponent<EffectManager>();
}

}  // namespace game
