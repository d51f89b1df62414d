#include "engine/render/frame_bands.h"

#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// Waits that spin this many times before handing the core to another thread: a crowded machine
// would otherwise starve the thread that records.
constexpr int kSpinsBeforeYield = 2000;

void Pause(int spins) {
#if defined(__SSE2__)
  if (spins < kSpinsBeforeYield) {
    _mm_pause();
    return;
  }
#endif
  std::this_thread::yield();
}
}  // namespace

FrameBands::FrameBands(RasterWorkers& workers) : workers_(workers) {
  job_ = [this](int helper) { Drain((helper + 1) * bands_ / (workers_.threads() + 1)); };
}

void FrameBands::Start(const DrawList& list, const RasterTarget& start, int bands) {
  list_ = &list;
  start_ = &start;
  bands_ = bands;
  if (slot_count_ < bands) {
    slots_ = std::make_unique<Slot[]>(static_cast<std::size_t>(bands));
    slot_count_ = bands;
  }
  for (int i = 0; i < bands; ++i) {
    slots_[i].band.reset();
    slots_[i].reached.store(0, std::memory_order_relaxed);
  }
  if (bands > 1) rows_.Cut(start.height, bands);
  closed_.store(false, std::memory_order_relaxed);
  helped_ = bands > 1 && workers_.threads() > 0;
  if (helped_) workers_.Start(workers_.threads(), job_);
}

void FrameBands::Finish() {
  closed_.store(true, std::memory_order_release);
  Drain(0);
  if (helped_) workers_.Wait();
  for (int i = 0; bands_ > 1 && i < bands_; ++i) {
    rows_.Note(i, slots_[i].band ? slots_[i].band->drawn() : 0);
  }
  list_ = nullptr;
  start_ = nullptr;
}

bool FrameBands::Take(int index, std::size_t ready) {
  Slot& slot = slots_[index];
  if (slot.taken.exchange(true, std::memory_order_acquire)) return false;
  if (!slot.band) {
    if (bands_ > 1) {
      slot.band.emplace(*start_, rows_.top(index), rows_.bottom(index));
    } else {
      slot.band.emplace(*start_, 0, start_->height);
    }
  }
  list_->Replay(*slot.band, ready);
  slot.reached.store(ready, std::memory_order_relaxed);
  slot.taken.store(false, std::memory_order_release);
  return true;
}

void FrameBands::Drain(int first) {
  int spins = 0;
  while (true) {
    // Closed before the count is read: a closed list's count is its last.
    bool closed = closed_.load(std::memory_order_acquire);
    std::size_t ready = list_->published();
    bool drew = false;
    for (int k = 0; k < bands_; ++k) {
      int index = (first + k) % bands_;
      if (slots_[index].reached.load(std::memory_order_relaxed) >= ready) continue;
      drew |= Take(index, ready);
    }
    if (drew) {
      spins = 0;
    } else if (closed) {
      // What is still behind is held by threads that look again once they let it go.
      return;
    } else if (!workers_.Help()) {
      Pause(spins++);
    }
  }
}

}  // namespace engine
