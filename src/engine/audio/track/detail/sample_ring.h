#pragma once
// A single-producer, single-consumer ring of samples without locks: the decoder thread writes,
// the mixer reads, and neither ever holds the other up. Either side may also sleep until the
// other has moved (atomic waits), which only the decoder and the headless mixer do.
#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

class SampleRing {
 public:
  // Room for at least `capacity` samples (rounded up to a power of two).
  explicit SampleRing(int capacity);

  // Producer: copies as many of `count` samples as fit; returns how many.
  int Write(const float* samples, int count);
  // Consumer: copies up to `count` samples out; returns how many.
  int Read(float* samples, int count);

  int available() const;
  int space() const;

  // Producer: sleeps while the ring is full and `stop` is false.
  void WaitForSpace(const std::atomic<bool>& stop) const;
  // Consumer: sleeps until at least `count` samples are in or `done` is set.
  void WaitForData(int count, const std::atomic<bool>& done) const;
  // Wakes a sleeping producer or consumer after `stop` or `done` changed.
  void WakeAll();

 private:
  std::vector<float> samples_;
  std::uint64_t mask_;
  std::atomic<std::uint64_t> written_{0};
  std::atomic<std::uint64_t> read_{0};
  // Counts every move of either side (and every wake), for the sleepers to wait on.
  std::atomic<std::uint32_t> events_{0};
  void Signal();
};

}  // namespace engine
