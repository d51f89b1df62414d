/*
 * Adds the physics layers by name, then sets the sorting order if the scene has a renderer, so one
 * without still gets its layers.
 */
#include "game/scene/scene_layers.h"

#include "engine/render/renderer.h"

namespace game {

void SceneLayers::Build(engine::Scene& scene) {
  for (const char* name :
       {"Hero", "HeroDead", "Ticle", "Block", "Spikle", "Spike", "Cross", "Items"}) {
    scene.layers().Add(name);
  }
  if (auto* renderer = scene.TryService<engine::Renderer>()) {
    renderer->sortingLayers().Set({engine::SortingLayers::kDefault, "Items", "Hero"});
  }
}

}  // namespace game
