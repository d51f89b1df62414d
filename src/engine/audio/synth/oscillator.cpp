/*
 * Produces one sample per call from a running phase, or from the seeded generator for noise. The
 * sample uses the phase as it was before the call, so the first one is at phase 0.
 */
#include "engine/audio/synth/oscillator.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Smooths the jump of a discontinuous waveform over one sample to keep its aliasing down.
double PolyBlep(double t, double dt) {
  // `dt` is the phase step, so only the sample on either side of a jump is altered; elsewhere the
  // correction is 0.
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

}  // namespace

float Oscillator::Next(double increment) {
  double t = phase_;
  phase_ += increment;
  // The floor removes several whole cycles at once when the increment exceeds 1.
  if (phase_ >= 1.0) phase_ -= std::floor(phase_);
  switch (waveform_) {
    case Waveform::Sine:
      return std::sin(static_cast<float>(2.0 * std::numbers::pi * t));
    case Waveform::Square: {
      double square = t < 0.5 ? 1.0 : -1.0;
      double half = t < 0.5 ? t + 0.5 : t - 0.5;
      return static_cast<float>(square + PolyBlep(t, increment) - PolyBlep(half, increment));
    }
    case Waveform::Saw:
      return static_cast<float>(2.0 * t - 1.0 - PolyBlep(t, increment));
    case Waveform::Triangle:
      return static_cast<float>(4.0 * std::fabs(t - 0.5) - 1.0);
    case Waveform::Noise:
      return static_cast<float>(noise_.NextU32()) * (2.0f / 4294967296.0f) - 1.0f;
  }
  return 0.0f;
}

}  // namespace engine
