/*
 * Generates waveform samples from a phase in cycles, or white noise from a seeded generator. Next
 * makes one sample through Step and Shape, while Render picks the waveform once and loops in Run;
 * both end in the same Periodic formulas, so they can be mixed freely. Advance moves the same
 * state without making samples. The order of calls matters, because each one carries on from the
 * phase or the noise draw the last one left.
 */
#include "engine/audio/synth/detail/oscillator.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Smooths the jump of a discontinuous waveform over one sample to keep its aliasing down.
double PolyBlep(double t, double dt) {
  // Just after the jump the correction runs from -1 at t = 0 to 0 at t = dt; just before it, from
  // 0 up to 1. A saw at t = 0 thus gives -1 - (-1) = 0, the middle of its jump. With dt = 0
  // neither branch is taken, so nothing is divided by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

template <Waveform kWaveform>
float Periodic(double t, double increment) {
  if constexpr (kWaveform == Waveform::Sine) {
    return std::sin(static_cast<float>(2.0 * std::numbers::pi * t));
  } else if constexpr (kWaveform == Waveform::Square) {
    double square = t < 0.5 ? 1.0 : -1.0;
    // The falling edge at t = 0.5 is treated as a second jump, half a cycle away and of opposite
    // sign.
    double half = t < 0.5 ? t + 0.5 : t - 0.5;
    return static_cast<float>(square + PolyBlep(t, increment) - PolyBlep(half, increment));
  } else if constexpr (kWaveform == Waveform::Saw) {
    return static_cast<float>(2.0 * t - 1.0 - PolyBlep(t, increment));
  } else {
    // Starts at 1, reaches -1 at t = 0.5 and has no jump, so it needs no correction.
    return static_cast<float>(4.0 * std::fabs(t - 0.5) - 1.0);
  }
}

float NoiseSample(Random& noise) {
  // Maps 0 to -1 and 2^31 to 0. The largest draws round up to 2^32 as floats and give exactly 1.
  return static_cast<float>(noise.NextU32()) * (2.0f / 4294967296.0f) - 1.0f;
}

}  // namespace

// The phase before this sample; the phase moves on by `increment`.
double Oscillator::Step(double increment) {
  double t = phase_;
  phase_ += increment;
  // Taking off the floor copes with increments above one cycle: 0.75 + 1.5 = 2.25 becomes 0.25.
  if (phase_ >= 1.0) phase_ -= std::floor(phase_);
  return t;
}

float Oscillator::Shape(double t, double increment) {
  switch (waveform_) {
    case Waveform::Sine:
      return Periodic<Waveform::Sine>(t, increment);
    case Waveform::Square:
      return Periodic<Waveform::Square>(t, increment);
    case Waveform::Saw:
      return Periodic<Waveform::Saw>(t, increment);
    case Waveform::Triangle:
      return Periodic<Waveform::Triangle>(t, increment);
    case Waveform::Noise:
      return NoiseSample(noise_);
  }
  return 0.0f;
}

float Oscillator::Next(double increment) {
  return Shape(Step(increment), increment);
}

void Oscillator::Render(float* out, int frames, double increment) {
  switch (waveform_) {
    case Waveform::Sine:
      return Run<Waveform::Sine>(out, frames, increment);
    case Waveform::Square:
      return Run<Waveform::Square>(out, frames, increment);
    case Waveform::Saw:
      return Run<Waveform::Saw>(out, frames, increment);
    case Waveform::Triangle:
      return Run<Waveform::Triangle>(out, frames, increment);
    case Waveform::Noise:
      for (int i = 0; i < frames; ++i) out[i] = NoiseSample(noise_);
      return;
  }
}

// The phase lives in a local for the loop: the samples could alias it otherwise.
template <Waveform kWaveform>
void Oscillator::Run(float* out, int frames, double increment) {
  double phase = phase_;
  for (int i = 0; i < frames; ++i) {
    double t = phase;
    phase += increment;
    if (phase >= 1.0) phase -= std::floor(phase);
    out[i] = Periodic<kWaveform>(t, increment);
  }
  phase_ = phase;
}

// Noise has no phase that shows, so it only draws.
void Oscillator::Advance(std::int64_t frames, double increment) {
  if (waveform_ == Waveform::Noise) {
    for (std::int64_t i = 0; i < frames; ++i) noise_.NextU32();
    return;
  }
  double phase = phase_;
  // Adding step by step repeats the rounding of Run; one multiplication by `frames` could land on
  // a slightly different phase.
  for (std::int64_t i = 0; i < frames; ++i) {
    phase += increment;
    if (phase >= 1.0) phase -= std::floor(phase);
  }
  phase_ = phase;
}

}  // namespace engine
