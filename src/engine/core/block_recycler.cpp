#include "engine/core/block_recycler.h"

#include <algorithm>
#include <new>

namespace engine {

struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockRecycler::Header {
  BlockRecycler* home;
  std::size_t sizeClass;
};

BlockRecycler::~BlockRecycler() {
  for (Idle* head : idle_) {
    while (head) {
      Idle* next = head->next;
      ::operator delete(reinterpret_cast<Header*>(head) - 1);
      head = next;
    }
  }
}

void* BlockRecycler::Take(BlockRecycler* home, std::size_t size) {
  std::size_t sizeClass = (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain;
  if (sizeClass >= kClasses) home = nullptr;
  if (home) {
    if (Idle* idle = home->idle_[sizeClass]) {
      home->idle_[sizeClass] = idle->next;
      --home->kept_;
      return idle;
    }
  }
  auto* header = static_cast<Header*>(::operator new(sizeof(Header) + sizeClass * kGrain));
  header->home = home;
  header->sizeClass = sizeClass;
  return header + 1;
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
