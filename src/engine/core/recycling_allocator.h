#pragma once
// A container allocator drawing on a BlockRecycler, for the buffers of things made and dropped
// all the time (a ball's trail, its particles): a fresh container reuses a dropped one's buffer.
// Without a recycler it uses the heap. Every block knows its home, so any two compare equal.
#include <cstddef>
#include <type_traits>

#include "engine/core/block_recycler.h"

namespace engine {

template <class T>
class RecyclingAllocator {
 public:
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled blocks align to 16");
  using value_type = T;
  using propagate_on_container_copy_assignment = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::true_type;

  RecyclingAllocator() = default;
  explicit RecyclingAllocator(BlockRecycler& home) : home_(&home) {}
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>& other) : home_(other.home()) {}

  T* allocate(std::size_t n) { return static_cast<T*>(BlockRecycler::Take(home_, n * sizeof(T))); }
  void deallocate(T* block, std::size_t) noexcept { BlockRecycler::Give(block); }
  BlockRecycler* home() const { return home_; }

  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const {
    return true;
  }

 private:
  BlockRecycler* home_ = nullptr;
};

}  // namespace engine
