/*
 * Hands out memory blocks that each follow a small header naming their recycler and size class, so
 * Give needs nothing but the pointer. Idle blocks form one linked list per class, with the link
 * stored in the block itself; Take pops from it, and Grow cuts a new slab and pushes the pieces
 * through Give. Slabs are freed only with the recycler, so it must outlive its blocks. There is no
 * locking.
 */
#include "engine/core/block_recycler.h"

#include <algorithm>
#include <bit>
#include <new>

namespace engine {

// The alignment also rounds up the struct's size, so the address just past a header is aligned for
// ordinary types.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockRecycler::Header {
  BlockRecycler* home;
  std::size_t sizeClass;
};

struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockRecycler::Slab {
  Slab* next;
};

BlockRecycler::BlockRecycler() {
  // Class 0 is skipped because ClassOf treats a size of 0 as 1 and so never returns it.
  for (std::size_t sizeClass = 1; sizeClass < kClasses; ++sizeClass) Grow(sizeClass);
}

BlockRecycler::~BlockRecycler() {
  while (slabs_) {
    Slab* next = slabs_->next;
    ::operator delete(slabs_);
    slabs_ = next;
  }
}

// Up to 256 bytes in steps of 16; above, four steps a doubling, so that lists of near sizes
// share a class, which then fills, and reaches its peak, sooner.
std::size_t BlockRecycler::ClassOf(std::size_t size) {
  if (size <= kFineBytes) return (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain;
  // For 300 bytes the octave is 8 (from 256), the step 64 and the quarter 1, giving class 17,
  // which BytesOf turns back into 320. Using size - 1 keeps 512 as the last step of its octave
  // rather than the start of the next.
  std::size_t octave = static_cast<std::size_t>(std::bit_width(size - 1)) - 1;
  std::size_t step = std::size_t{1} << (octave - 2);
  std::size_t quarter = (size - (std::size_t{1} << octave) + step - 1) / step;
  return kFineBytes / kGrain + (octave - std::bit_width(kFineBytes) + 1) * 4 + quarter;
}

std::size_t BlockRecycler::BytesOf(std::size_t sizeClass) {
  std::size_t fine = kFineBytes / kGrain;
  if (sizeClass <= fine) return sizeClass * kGrain;
  std::size_t octave = kFineBytes << ((sizeClass - fine - 1) / 4);
  return octave + ((sizeClass - fine - 1) % 4 + 1) * (octave / 4);
}

void* BlockRecycler::Take(BlockRecycler* home, std::size_t size) {
  std::size_t sizeClass = ClassOf(size);
  // 4096 bytes fall in class 32, the last one kept; 4097 give 33 and go to the heap.
  if (!home || sizeClass >= kClasses) {
    auto* header =
        static_cast<Header*>(::operator new(sizeof(Header) + std::max<std::size_t>(size, 1)));
    header->home = nullptr;
    header->sizeClass = sizeClass;
    return header + 1;
  }
  if (!home->idle_[sizeClass]) home->Grow(sizeClass);
  Idle* idle = home->idle_[sizeClass];
  home->idle_[sizeClass] = idle->next;
  --home->kept_;
  return idle;
}

void BlockRecycler::Grow(std::size_t sizeClass) {
  std::size_t stride = sizeof(Header) + BytesOf(sizeClass);
  std::size_t first = std::max(kFirstSlabBytes / stride, kFirstSlabBlocks);
  // With a 16-byte header, class 32 has a stride of 4112, so its slabs hold 4, 4, 8 and then 15
  // blocks, the cap.
  std::size_t count = std::min(std::max(made_[sizeClass], first), kSlabBytes / stride);
  auto* slab = static_cast<Slab*>(::operator new(sizeof(Slab) + count * stride));
  slab->next = slabs_;
  slabs_ = slab;
  made_[sizeClass] += count;
  auto* at = reinterpret_cast<std::byte*>(slab + 1);
  for (std::size_t i = 0; i < count; ++i, at += stride) {
    auto* header = reinterpret_cast<Header*>(at);
    header->home = this;
    header->sizeClass = sizeClass;
    Give(header + 1);
  }
}

void BlockRecycler::Give(void* block) noexcept {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  BlockRecycler* home = header->home;
  if (!home) {
    ::operator delete(header);
    return;
  }
  auto* idle = static_cast<Idle*>(block);
  // The link overwrites the block's first bytes, so its contents must be finished with before it
  // is given back.
  idle->next = home->idle_[header->sizeClass];
  home->idle_[header->sizeClass] = idle;
  ++home->kept_;
}

}  // namespace engine
