/*
 * Turns the cave catalogue into piece templates and one block chunk template that carries the
 * lookup tables for every chunk copied from it. A piece's id is its index in the layout's
 * "objects" table, and the order and spike lists hold such ids. Build gathers the layout first,
 * then hands a copy of it to the chunk template. When no pool or world is found, that hand-over is
 * skipped and the templates are still registered.
 */
#include "game/scene/cave_objects.h"

#include "engine/core/game_object.h"
#include "game/flow/game_world.h"
#include "game/world/object_pool.h"

namespace game {

void CaveObjects::Layout::ApplyTo(BlockChunk& chunk) const {
  // The chunk has to belong to a scene already, because all four buffers take their storage from
  // that scene's blocks.
  engine::RecyclingAllocator<int> blocks(chunk.scene().blocks());
  chunk.objects = BlockChunk::Buffer<BlockChunk::Piece>(objects.begin(), objects.end(), blocks);
  chunk.objects_order = BlockChunk::Buffer<int>(objects_order.begin(), objects_order.end(), blocks);
  chunk.spikes_up = BlockChunk::Buffer<int>(spikes_up.begin(), spikes_up.end(), blocks);
  chunk.spikes_down = BlockChunk::Buffer<int>(spikes_down.begin(), spikes_down.end(), blocks);
}

void CaveObjects::Build(engine::Scene& scene) {
  scene.CreateObject("layer_blocks");
  Layout layout = RegisterCatalogue(scene, scene.FindObjectOfType<ObjectPool>(true));
  // The layout is captured by value because the local one is gone when the template runs.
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
    // A piece without a build function still takes an id, with a null recipe, so later ids keep
    // matching their indexes.
    if (piece.build) {
      recipe = &RegisterPiece(scene, piece, props);
      if (pool) {
        // The two pool lists run in parallel, so both must grow together.
        pool->objectPrefabs.push_back(recipe);
        pool->amountToBuffer.push_back(piece.buffer);
      }
    }
    layout.objects.push_back({recipe, props});
    // Grows the table from one entry to three, leaving default entries at 1 and 2.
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
    // Only the PieceProps part of the new component is overwritten.
    static_cast<PieceProps&>(root.AddComponent<Props>()) = props;
  });
}

}  // namespace game
