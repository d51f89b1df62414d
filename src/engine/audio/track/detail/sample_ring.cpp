/*
 * Passes samples between two threads through two counters that only grow: their difference is the
 * fill, and their low bits pick the slot. Each side stores its own counter with release after
 * copying, and the other loads it with acquire, so samples are complete before they are seen.
 * Moves also bump an event counter that wakes sleepers.
 */
#include "engine/audio/track/detail/sample_ring.h"

#include <algorithm>
#include <bit>

namespace engine {

// The mask works as a modulo only for a power of two; a capacity below 2 becomes 2.
SampleRing::SampleRing(int capacity)
    : samples_(std::bit_ceil(static_cast<std::uint64_t>(std::max(capacity, 2)))),
      mask_(samples_.size() - 1) {}

int SampleRing::available() const {
  return static_cast<int>(written_.load(std::memory_order_acquire) -
                          read_.load(std::memory_order_acquire));
}

int SampleRing::space() const {
  return static_cast<int>(samples_.size()) - available();
}

int SampleRing::Write(const float* samples, int count) {
  std::uint64_t head = written_.load(std::memory_order_relaxed);
  std::uint64_t tail = read_.load(std::memory_order_acquire);
  // With 8 slots, head 10 and tail 5, three samples fit, in slots 2, 3 and 4.
  int n = std::min(count, static_cast<int>(samples_.size() - (head - tail)));
  for (int i = 0; i < n; ++i) samples_[(head + i) & mask_] = samples[i];
  written_.store(head + n, std::memory_order_release);
  if (n > 0) Signal();
  return n;
}

int SampleRing::Read(float* samples, int count) {
  std::uint64_t tail = read_.load(std::memory_order_relaxed);
  std::uint64_t head = written_.load(std::memory_order_acquire);
  int n = std::min(count, static_cast<int>(head - tail));
  for (int i = 0; i < n; ++i) samples[i] = samples_[(tail + i) & mask_];
  read_.store(tail + n, std::memory_order_release);
  if (n > 0) Signal();
  return n;
}

void SampleRing::Signal() {
  events_.fetch_add(1, std::memory_order_acq_rel);
  events_.notify_all();
}

void SampleRing::WaitForSpace(const std::atomic<bool>& stop) const {
  for (;;) {
    // Loaded before the test: a move between test and wait changes the count, so the wait returns
    // at once instead of missing it.
    std::uint32_t seen = events_.load(std::memory_order_acquire);
    if (stop.load(std::memory_order_acquire) || space() > 0) return;
    events_.wait(seen, std::memory_order_acquire);
  }
}

void SampleRing::WaitForData(int count, const std::atomic<bool>& done) const {
  for (;;) {
    std::uint32_t seen = events_.load(std::memory_order_acquire);
    if (done.load(std::memory_order_acquire) || available() >= count) return;
    events_.wait(seen, std::memory_order_acquire);
  }
}

void SampleRing::WakeAll() {
  Signal();
}

}  // namespace engine
