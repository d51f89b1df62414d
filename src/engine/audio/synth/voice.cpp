#include "engine/audio/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

Voice::Voice(const Instrument& instrument, const NoteParams& note, int sampleRate)
    : envelope_(instrument.envelope),
      gain_(instrument.gain * note.velocity),
      noise_share_(instrument.waveform == Waveform::Noise ? 0.0f : instrument.noise),
      note_(note),
      inverse_rate_(1.0f / static_cast<float>(sampleRate)),
      length_(static_cast<std::int64_t>(
          std::ceil(instrument.envelope.Duration(note.gate) * static_cast<float>(sampleRate)))),
      sweep_frames_(static_cast<std::int64_t>(instrument.sweepTime * sampleRate)),
      increment_(static_cast<double>(note.frequency) * instrument.sweepFrom / sampleRate),
      sweep_ratio_(sweep_frames_ > 0 ? std::pow(1.0 / instrument.sweepFrom, 1.0 / sweep_frames_)
                                     : 1.0),
      tone_(instrument.waveform, note.seed),
      noise_(Waveform::Noise, note.seed ^ 0x9e3779b97f4a7c15ull),
      filter_(instrument.filter, sampleRate) {
  if (sweep_frames_ == 0) increment_ = static_cast<double>(note.frequency) / sampleRate;
}

float Voice::Next() {
  float sample = tone_.Next(increment_);
  if (noise_share_ > 0.0f) {
    sample += (noise_.Next(0.0) - sample) * noise_share_;
  }
  if (frame_ < sweep_frames_) increment_ *= sweep_ratio_;
  float level = envelope_.Level(static_cast<float>(frame_) * inverse_rate_, note_.gate);
  ++frame_;
  return filter_.Process(sample) * level * gain_;
}

void Voice::Mix(float* out, int frames) {
  int n = static_cast<int>(std::min<std::int64_t>(frames, length_ - frame_));
  for (int i = 0; i < n; ++i) {
    float s = Next();
    out[2 * i] += s * note_.left;
    out[2 * i + 1] += s * note_.right;
  }
}

void Voice::Skip(std::int64_t frames) {
  std::array<float, 512> scratch{};
  while (frames > 0 && !finished()) {
    int n = static_cast<int>(std::min<std::int64_t>(frames, scratch.size() / 2));
    Mix(scratch.data(), n);
    frames -= n;
  }
}

}  // namespace engine
