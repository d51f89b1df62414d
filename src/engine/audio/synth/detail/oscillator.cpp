#include "engine/audio/synth/detail/oscillator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Smooths the jump of a discontinuous waveform over one sample to keep its aliasing down.
double PolyBlep(double t, double dt) {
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
    double half = t < 0.5 ? t + 0.5 : t - 0.5;
    return static_cast<float>(square + PolyBlep(t, increment) - PolyBlep(half, increment));
  } else if constexpr (kWaveform == Waveform::Saw) {
    return static_cast<float>(2.0 * t - 1.0 - PolyBlep(t, increment));
  } else {
    return static_cast<float>(4.0 * std::fabs(t - 0.5) - 1.0);
  }
}

// Four phases a step; each operator works lane by lane, rounding as the scalar one does.
using PhaseLanes = double __attribute__((vector_size(32)));
using PhaseLaneBits = std::int64_t __attribute__((vector_size(32)));
using ToneLanes = float __attribute__((vector_size(16)));

// Two oscillators' phases as the lanes of one vector.
struct PhaseBank {
  using Lanes = double __attribute__((vector_size(16)));
  using LaneBits = std::int64_t __attribute__((vector_size(16)));
  Lanes phase, increment;
  std::array<double*, 2> phases;

  // The phase wraps from [1, 2) by taking one off, as taking its floor off does there.
  void Tick(int i) {
    phases[0][i] = phase[0];
    phases[1][i] = phase[1];
    phase += increment;
    const LaneBits wrapped = phase >= 1.0;
    phase -= reinterpret_cast<Lanes>(wrapped & reinterpret_cast<LaneBits>(Lanes{} + 1.0));
  }
};

// The banks tick in turn each sample, so their additions overlap.
template <std::size_t kBankCount, std::size_t... kBanks>
void TickBanks(std::array<PhaseBank, kBankCount>& banks, int frames,
               std::index_sequence<kBanks...>) {
  for (int i = 0; i < frames; ++i) (banks[kBanks].Tick(i), ...);
}

float NoiseSample(Random& noise) {
  return static_cast<float>(noise.NextU32()) * (2.0f / 4294967296.0f) - 1.0f;
}

}  // namespace

// The phase before this sample; the phase moves on by `increment`.
double Oscillator::Step(double increment) {
  double t = phase_;
  phase_ += increment;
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

void Oscillator::RenderLanes(std::span<Oscillator* const> oscillators, std::span<float* const> out,
                             std::span<const int> frames, std::span<const double> increments) {
  const std::size_t count = oscillators.size();
  if (count == 0) return;
  std::array<Oscillator*, kMaxLanes> lanes;
  std::array<double, kMaxLanes> lane_increments;
  for (std::size_t j = 0; j < kMaxLanes; ++j) {
    lanes[j] = oscillators[std::min(j, count - 1)];
    lane_increments[j] = increments[std::min(j, count - 1)];
  }
  const int all = *std::min_element(frames.begin(), frames.end());
  static constexpr auto kSteppers = []<std::size_t... kCounts>(std::index_sequence<kCounts...>) {
    return std::array{&StepBanks<kCounts + 1>...};
  }
  (std::make_index_sequence<kMaxLanes / 2>());
  LanePhases phases;
  for (int done = 0; done < all; done += kLaneChunk) {
    const int n = std::min(kLaneChunk, all - done);
    kSteppers[(count + 1) / 2 - 1](lanes, lane_increments, phases, n);
    for (std::size_t j = 0; j < count; ++j) {
      oscillators[j]->ShapePhases(phases[j].data(), out[j] + done, n, increments[j]);
    }
  }
  for (std::size_t j = 0; j < count; ++j) {
    oscillators[j]->Render(out[j] + all, frames[j] - all, increments[j]);
  }
}

template <std::size_t kBankCount>
void Oscillator::StepBanks(const std::array<Oscillator*, kMaxLanes>& oscillators,
                           const std::array<double, kMaxLanes>& increments, LanePhases& phases,
                           int frames) {
  std::array<PhaseBank, kBankCount> banks;
  for (std::size_t b = 0; b < banks.size(); ++b) {
    const std::size_t j = 2 * b;
    banks[b].phase = PhaseBank::Lanes{oscillators[j]->phase_, oscillators[j + 1]->phase_};
    banks[b].increment = PhaseBank::Lanes{increments[j], increments[j + 1]};
    banks[b].phases = {phases[j].data(), phases[j + 1].data()};
  }
  TickBanks(banks, frames, std::make_index_sequence<kBankCount>());
  for (std::size_t j = 0; j < 2 * banks.size(); ++j) {
    oscillators[j]->phase_ = banks[j / 2].phase[j % 2];
  }
}

void Oscillator::ShapePhases(const double* phases, float* out, int frames, double increment) {
  switch (waveform_) {
    case Waveform::Sine:
      return ShapeRun<Waveform::Sine>(phases, out, frames, increment);
    case Waveform::Square:
      return ShapeRun<Waveform::Square>(phases, out, frames, increment);
    case Waveform::Saw:
      return ShapeRun<Waveform::Saw>(phases, out, frames, increment);
    case Waveform::Triangle:
      return ShapeRun<Waveform::Triangle>(phases, out, frames, increment);
    case Waveform::Noise:
      return;
  }
}

// A triangle four samples at a time, as Periodic works one out.
template <Waveform kWaveform>
void Oscillator::ShapeRun(const double* phases, float* out, int frames, double increment) {
  int i = 0;
  if constexpr (kWaveform == Waveform::Triangle) {
    for (; i + 4 <= frames; i += 4) {
      PhaseLanes t;
      std::memcpy(&t, phases + i, sizeof t);
      const PhaseLanes magnitude = reinterpret_cast<PhaseLanes>(
          reinterpret_cast<PhaseLaneBits>(t - 0.5) & 0x7fffffffffffffffll);
      const ToneLanes samples = __builtin_convertvector(4.0 * magnitude - 1.0, ToneLanes);
      std::memcpy(out + i, &samples, sizeof samples);
    }
  }
  for (; i < frames; ++i) out[i] = Periodic<kWaveform>(phases[i], increment);
}

// Noise has no phase that shows, so it only draws.
void Oscillator::Advance(std::int64_t frames, double increment) {
  if (waveform_ == Waveform::Noise) {
    for (std::int64_t i = 0; i < frames; ++i) noise_.NextU32();
    return;
  }
  double phase = phase_;
  for (std::int64_t i = 0; i < frames; ++i) {
    phase += increment;
    if (phase >= 1.0) phase -= std::floor(phase);
  }
  phase_ = phase;
}

}  // namespace engine
