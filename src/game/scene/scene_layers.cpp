#include "game/scene/scene_layers.h"

namespace game {

void SceneLayers::Build(engine::Scene& scene) {
  for (const char* name :
       {"Hero", "HeroDead", "Ticle", "Block", "Spikle", "Spike", "Cross", "Items"}) {
    scene.layers().Add(name);
  }
}

}  // namespace game
