/*
 * Renders one note into interleaved stereo, adding to what the buffer already holds. Mix works in
 * blocks of at most 128 frames: oscillator and noise first, then the filter, then envelope, gain
 * and pan. Skip takes the same state forward without output, so a note can be picked up part-way.
 * Sweep, envelope and remaining length are all measured from frame_, so it moves on only once a
 * block's tone has been made.
 */
#include "engine/audio/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

// The sweep ratio is the sweep_frames_-th root of 1 / sweepFrom, so multiplying once per sample
// lands on the note's own frequency. With sweepFrom 4 over 2 frames the ratio is 0.5, and the
// increment goes 4f, 2f, then f.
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
  // Without sweep frames the ratio is never applied, so the pitch would stay at sweepFrom times
  // the note's.
  if (sweep_frames_ == 0) increment_ = static_cast<double>(note.frequency) / sampleRate;
}

void Voice::Sweep(std::int64_t frame) {
  if (frame < sweep_frames_) increment_ *= sweep_ratio_;
}

int Voice::Remaining(int frames) const {
  return static_cast<int>(std::min<std::int64_t>(frames, length_ - frame_));
}

// Stage by stage over the block, each stage in the same order of operations as sample by sample.
void Voice::RenderTone(float* samples, int frames) {
  // With a sweep of 100 frames and frame_ at 64, a block of 128 gets 36 sweeping samples and 92 at
  // the settled pitch.
  auto sweeping = static_cast<int>(std::clamp<std::int64_t>(sweep_frames_ - frame_, 0, frames));
  for (int i = 0; i < sweeping; ++i) {
    samples[i] = tone_.Next(increment_);
    Sweep(frame_ + i);
  }
  tone_.Render(samples + sweeping, frames - sweeping, increment_);
  AddNoise(samples, frames);
}

void Voice::AddNoise(float* samples, int frames) {
  if (noise_share_ <= 0.0f) return;
  const float share = noise_share_;
  // A crossfade rather than a sum: a share of 0.25 keeps three quarters of the tone.
  for (int i = 0; i < frames; ++i) samples[i] += (noise_.Next(0.0) - samples[i]) * share;
}

void Voice::Finish(const float* samples, int frames, float* out) {
  std::array<float, kBlock> levels;
  envelope_.Levels(levels.data(), frames, frame_, inverse_rate_, note_.gate);
  // Moves only after Levels has used the block's first frame.
  frame_ += frames;
  const float gain = gain_, left = note_.left, right = note_.right;
  for (int i = 0; i < frames; ++i) {
    float s = samples[i] * levels[i] * gain;
    out[2 * i] += s * left;
    out[2 * i + 1] += s * right;
  }
}

void Voice::Mix(float* out, int frames) {
  int n = Remaining(frames);
  std::array<float, kBlock> samples;
  for (int done = 0; done < n; done += kBlock) {
    int m = std::min(kBlock, n - done);
    RenderTone(samples.data(), m);
    filter_.Process(samples.data(), m);
    Finish(samples.data(), m, out + 2 * done);
  }
}

// Only the filter needs the samples themselves; an unfiltered voice just moves its phases on.
void Voice::Skip(std::int64_t frames) {
  std::int64_t n = std::min(frames, length_ - frame_);
  if (n <= 0) return;
  if (filter_.active()) {
    std::array<float, kBlock> samples;
    for (std::int64_t done = 0; done < n; done += kBlock) {
      auto m = static_cast<int>(std::min<std::int64_t>(kBlock, n - done));
      RenderTone(samples.data(), m);
      filter_.Process(samples.data(), m);
      // Finish is not called here, so the position is moved by hand; the next RenderTone needs it
      // for the sweep.
      frame_ += m;
    }
    return;
  }
  std::int64_t sweeping = std::clamp<std::int64_t>(sweep_frames_ - frame_, 0, n);
  for (std::int64_t i = 0; i < sweeping; ++i) {
    // The increment changes with each sample of the sweep, so these go singly; the steady rest is
    // one jump.
    tone_.Advance(1, increment_);
    Sweep(frame_ + i);
  }
  tone_.Advance(n - sweeping, increment_);
  if (noise_share_ > 0.0f) noise_.Advance(n, 0.0);
  frame_ += n;
}

}  // namespace engine
