#include "game/scene/cave_objects.h"

#include "engine/core/game_object.h"
#include "game/flow/game_world.h"
#include "game/world/object_pool.h"

namespace game {

void CaveObjects::Layout::ApplyTo(BlockChunk& chunk) const {
  chunk.objects = objects;
  chunk.objects_order = objects_order;
  chunk.spikes_up = spikes_up;
  chunk.spikes_down = spikes_down;
}

void CaveObjects::Build(engine::Scene& scene) {
  scene.CreateObject("layer_blocks");
  Layout layout = RegisterCatalogue(scene, scene.FindObjectOfType<ObjectPool>(true));
  const engine::Template& chunk = scene.templates().Add(
      "BlockChunk",
      [layout](engine::GameObject& root) { layout.ApplyTo(root.AddComponent<BlockChunk>()); });
  if (auto* world = scene.FindObjectOfType<GameWorld>(true)) world->blockChunk = &chunk;
}

// The brick takes id 0; ids 1 and 2 name the tunnel and kept space, so the next pieces start at 3.
CaveObjects::Layout CaveObjects::RegisterCatalogue(engine::Scene& scene, ObjectPool* pool) {
  Layout layout;
  for (const CavePiece& piece : CaveCatalogue::Pieces()) {
    int id = static_cast<int>(layout.objects.size());
    PieceProps props = piece.props;
    props.id = id;
    const engine::Template* recipe = nullptr;
    if (piece.build) {
      recipe = &RegisterPiece(scene, piece, props);
      if (pool) {
        pool->objectPrefabs.push_back(recipe);
        pool->amountToBuffer.push_back(piece.buffer);
      }
    }
    layout.objects.push_back({recipe, props});
    if (id == BlockChunk::Hard) layout.objects.resize(BlockChunk::Reserve + 1);
    if (piece.role == CavePiece::Role::SpikeUp) layout.spikes_up.push_back(id);
    if (piece.role == CavePiece::Role::SpikeDown) layout.spikes_down.push_back(id);
    if (piece.role == CavePiece::Role::Item) layout.objects_order.push_back(id);
  }
  return layout;
}

// The copy carries the same placement values that the catalogue keeps for its template.
const engine::Template& CaveObjects::RegisterPiece(engine::Scene& scene, const CavePiece& piece,
                                                   const PieceProps& props) {
  auto build = piece.build;
  return scene.templates().Add(piece.name, [build, props](engine::GameObject& root) {
    build(root);
    static_cast<PieceProps&>(root.AddComponent<Props>()) = props;
  });
}

}  // namespace game
