#include "app/report/chunk_tally.h"

#include "game/world/block_chunk.h"

namespace app {

void ChunkTally::OnFrameEnd(float /*realDelta*/) {
  int count = game::BlockChunk::COUNT;
  // A retry starts the counter again from 0.
  chunks_ += count >= last_count_ ? count - last_count_ : count;
  last_count_ = count;
}

}  // namespace app
