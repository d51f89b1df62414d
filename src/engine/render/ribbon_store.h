#pragma once
// Ribbon points kept for a frame's draw list in blocks that never move, so raster threads read
// the points of recorded ribbons while more are kept. The blocks stay from frame to frame.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/ribbon_builder.h"

namespace engine {

class RibbonStore {
 public:
  // A copy of `points` that stays put until Reset.
  std::span<const RibbonPoint> Keep(std::span<const RibbonPoint> points);
  // Forgets the kept points, keeping the room they took; nothing may be reading them.
  void Reset() {
    block_ = 0;
    used_ = 0;
  }

 private:
  static constexpr std::size_t kBlock = 4096;
  struct Block {
    std::unique_ptr<RibbonPoint[]> points;
    std::size_t room = 0;
  };

  std::vector<Block> blocks_;
  // The block being filled, and the points in it so far.
  std::size_t block_ = 0;
  std::size_t used_ = 0;
};

}  // namespace engine
