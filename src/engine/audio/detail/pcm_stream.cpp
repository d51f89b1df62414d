/*
 * Copies interleaved samples from a borrowed buffer, wrapping at its end.
 */
#include "engine/audio/detail/pcm_stream.h"

#include <algorithm>

namespace engine {

PcmStream::PcmStream(std::span<const float> data, int channels)
    : data_(data),
      channels_(channels),
      frames_(static_cast<std::int64_t>(data.size()) / channels) {}

void PcmStream::Seek(std::int64_t frame) {
  // The second modulo brings negative frames into range: -1 in a clip of 10 becomes 9.
  position_ = frames_ > 0 ? ((frame % frames_) + frames_) % frames_ : 0;
}

void PcmStream::Read(float* interleaved, int frames) {
  // An empty clip gives silence; the loop below would take a modulo by zero.
  if (frames_ == 0) {
    std::fill_n(interleaved, static_cast<std::size_t>(frames) * channels_, 0.0f);
    return;
  }
  while (frames > 0) {
    auto n = static_cast<int>(std::min<std::int64_t>(frames, frames_ - position_));
    auto first = data_.begin() + position_ * channels_;
    interleaved = std::copy(first, first + n * channels_, interleaved);
    position_ = (position_ + n) % frames_;
    frames -= n;
  }
}

}  // namespace engine
