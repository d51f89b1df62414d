#include "engine/core/block_recycler.h"

#include <algorithm>
#include <new>

namespace engine {

struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockRecycler::Header {
  BlockRecycler* home;
  std::size_t sizeClass;
};

struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockRecycler::Slab {
  Slab* next;
};

BlockRecycler::~BlockRecycler() {
  while (slabs_) {
    Slab* next = slabs_->next;
    ::operator delete(slabs_);
    slabs_ = next;
  }
}

void* BlockRecycler::Take(BlockRecycler* home, std::size_t size) {
  std::size_t sizeClass = (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain;
  if (!home || sizeClass >= kClasses) {
    auto* header = static_cast<Header*>(::operator new(sizeof(Header) + sizeClass * kGrain));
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
  std::size_t stride = sizeof(Header) + sizeClass * kGrain;
  std::size_t count = std::clamp(std::max(made_[sizeClass], kFirstSlabBytes / stride),
                                 std::size_t{1}, kSlabBytes / stride);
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
  idle->next = home->idle_[header->sizeClass];
  home->idle_[header->sizeClass] = idle;
  ++home->kept_;
}

}  // namespace engine
