/*
 * Turns frame time into a whole number of mixed frames.
 */
#include "engine/audio/detail/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NullAudioDevice::Advance(float realDeltaSeconds) {
  double exact = static_cast<double>(realDeltaSeconds) * mixer_.sampleRate() + carry_;
  double frames = std::max(0.0, std::round(exact));
  // 800.4 frames mix as 800 and carry 0.4; another 800.4 makes 800.8, which mixes 801 and carries
  // -0.2.
  carry_ = exact - frames;
  auto n = static_cast<int>(frames);
  scratch_.resize(static_cast<std::size_t>(n) * Mixer::kChannels);
  mixer_.Mix(scratch_.data(), n);
  frames_mixed_ += n;
}

}  // namespace engine
