#pragma once
// Counts the cave chunks built over a whole run, across the retries that set the chunk counter
// back, for the headless summary.
#include "engine/core/frame_hook.h"

namespace app {

class ChunkTally : public engine::FrameHook {
 public:
  void OnFrameEnd(float realDelta) override;

  long chunks() const { return chunks_; }

 private:
  int last_count_ = 0;
  long chunks_ = 0;
};

}  // namespace app
