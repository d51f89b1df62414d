#pragma once
// One sounding note of an instrument, rendered sample by sample from its start.
#include <cstdint>

#include "engine/audio/synth/detail/oscillator.h"
#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/instrument.h"

namespace engine {

struct NoteParams {
  float frequency = 440.0f;  // Hz, after the sweep
  float gate = 0.2f;         // seconds held down
  float velocity = 1.0f;
  float left = 1.0f;  // channel gains
  float right = 1.0f;
  std::uint64_t seed = 1;  // noise seed
};

class Voice {
 public:
  Voice(const Instrument& instrument, const NoteParams& note, int sampleRate);

  // Adds the next `frames` frames into interleaved stereo `out`.
  void Mix(float* out, int frames);
  // Advances `frames` frames as if mixed, to resume a note part-way.
  void Skip(std::int64_t frames);
  bool finished() const { return frame_ >= length_; }
  std::int64_t length() const { return length_; }

 private:
  static constexpr int kBlock = 128;
  int Remaining(int frames) const;
  // The next `frames` (at most kBlock) samples before the filter: tone and noise.
  void RenderTone(float* samples, int frames);
  void AddNoise(float* samples, int frames);
  // Envelope, gain and pan over `frames` filtered samples, added into `out`; the voice moves on.
  void Finish(const float* samples, int frames, float* out);
  // Moves the pitch sweep on by one sample.
  void Sweep(std::int64_t frame);

  Envelope envelope_;
  float gain_;
  float noise_share_;
  NoteParams note_;
  float inverse_rate_;
  std::int64_t frame_ = 0;
  std::int64_t length_;
  std::int64_t sweep_frames_;
  double increment_;  // cycles per sample
  double sweep_ratio_;
  Oscillator tone_;
  Oscillator noise_;
  Filter filter_;
};

}  // namespace engine
