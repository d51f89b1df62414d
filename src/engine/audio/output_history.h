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

  OutputHistory();

  void Write(const float* left, const float* right, int frames);
  // The last out.size() samples of `channel`, oldest first.
  void Latest(int channel, std::span<float> out) const;

 private:
  std::array<std::vector<float>, 2> channels_;
  int head_ = 0;  // next slot to write
};

}  // namespace engine
