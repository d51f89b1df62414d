#include "engine/audio/output_history.h"

#include <algorithm>

namespace engine {

OutputHistory::OutputHistory() {
  for (auto& c : channels_) c.assign(kCapacity, 0.0f);
}

void OutputHistory::Write(const float* left, const float* right, int frames) {
  if (frames > kCapacity) {
    left += frames - kCapacity;
    right += frames - kCapacity;
    frames = kCapacity;
  }
  int first = std::min(frames, kCapacity - head_);
  std::copy_n(left, first, channels_[0].begin() + head_);
  std::copy_n(right, first, channels_[1].begin() + head_);
  std::copy_n(left + first, frames - first, channels_[0].begin());
  std::copy_n(right + first, frames - first, channels_[1].begin());
  head_ = (head_ + frames) % kCapacity;
}

void OutputHistory::Latest(int channel, std::span<float> out) const {
  const auto& ring = channels_[channel];
  int n = static_cast<int>(out.size());
  int start = (head_ - n + kCapacity) % kCapacity;
  int first = std::min(n, kCapacity - start);
  std::copy_n(ring.begin() + start, first, out.begin());
  std::copy_n(ring.begin(), n - first, out.begin() + first);
}

}  // namespace engine
