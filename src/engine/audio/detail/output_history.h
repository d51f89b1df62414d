#pragma once
// The last samples a source sent to the mix, per channel, kept for waveform and spectrum reads.
#include <array>
#include <span>
#include <vector>

namespace engine {

class OutputHistory {
 public:
  // Enough for a spectrum of the largest size: 2 x 8192 samples.
  static constexpr int kCapacity = 16384;

  void Write(const float* left, const float* right, int frames);
  // The last out.size() samples of `channel`, oldest first.
  void Latest(int channel, std::span<float> out) const;
  // The last `count` samples of `channel` where they lie, oldest first: the older stretch, then
  // the newer.
  std::array<std::span<const float>, 2> Latest(int channel, int count) const;
  // Every sample held is a (positive) zero: writing more silence changes nothing.
  bool silent() const { return silent_run_ >= kCapacity; }

 private:
  // Empty until something but silence comes: a ring of zeros needs no memory, so the many
  // sources that never play (or not yet) cost nothing to make.
  std::array<std::vector<float>, 2> channels_;
  int head_ = 0;                // next slot to write
  int silent_run_ = kCapacity;  // zeros written since the last sound, up to the capacity
};

}  // namespace engine
