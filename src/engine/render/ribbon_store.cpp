#include "engine/render/ribbon_store.h"

#include <algorithm>

namespace engine {

std::span<const RibbonPoint> RibbonStore::Keep(std::span<const RibbonPoint> points) {
  std::size_t n = points.size();
  if (n == 0) return {};
  // A block without room for the whole ribbon is left for the next; a long ribbon gets its own.
  while (block_ < blocks_.size() && blocks_[block_].room - used_ < n) {
    ++block_;
    used_ = 0;
  }
  if (block_ == blocks_.size()) {
    std::size_t room = std::max(kBlock, n);
    blocks_.push_back({std::make_unique<RibbonPoint[]>(room), room});
  }
  RibbonPoint* at = blocks_[block_].points.get() + used_;
  std::copy(points.begin(), points.end(), at);
  used_ += n;
  return {at, n};
}

}  // namespace engine
