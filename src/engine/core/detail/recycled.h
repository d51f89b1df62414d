#pragma once
// A base for the things a scene makes and drops all the time (components, tween drivers):
// `new (recycler) T(...)` puts one in a block of that recycler, a plain `new` on the heap, and
// delete returns each block to where it came from.
#include <cstddef>

#include "engine/core/block_recycler.h"

namespace engine {

class Recycled {
 public:
  static void* operator new(std::size_t size, BlockRecycler& from) {
    return BlockRecycler::Take(&from, size);
  }
  static void* operator new(std::size_t size) { return BlockRecycler::Take(nullptr, size); }
  static void operator delete(void* block) noexcept { BlockRecycler::Give(block); }
  static void operator delete(void* block, BlockRecycler&) noexcept { BlockRecycler::Give(block); }
};

}  // namespace engine
