#pragma once
// The cave: the piece templates of the catalogue, the pool's buffers for them, the block chunk
// template that world streaming copies, and "layer_blocks" that parents the chunks.
#include <vector>

#include "engine/core/scene.h"
#include "game/scene/cave_catalogue.h"
#include "game/world/block_chunk.h"

namespace game {

class ObjectPool;

class CaveObjects {
 public:
  // What every chunk copies from the catalogue.
  struct Layout {
    std::vector<BlockChunk::Piece> objects;
    std::vector<int> objects_order;
    std::vector<int> spikes_up;
    std::vector<int> spikes_down;
    void ApplyTo(BlockChunk& chunk) const;
  };

  // Hands the chunk template to "GameWorld" and the piece templates to "ObjectPool".
  static void Build(engine::Scene& scene);
  // Registers the catalogue's templates (and their buffers with the pool, when given).
  static Layout RegisterCatalogue(engine::Scene& scene, ObjectPool* pool);

 private:
  static const engine::Template& RegisterPiece(engine::Scene& scene, const CavePiece& piece,
                                               const PieceProps& props);
};

}  // namespace game
