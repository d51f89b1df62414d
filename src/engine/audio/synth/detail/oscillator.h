#pragma once
// One periodic waveform (band-limited square and saw) or seeded white noise.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/synth/waveform.h"
#include "engine/core/random.h"

namespace engine {

class Oscillator {
 public:
  Oscillator(Waveform waveform, std::uint64_t seed) : waveform_(waveform), noise_(seed) {}

  // The next sample in [-1, 1]; `increment` is the frequency in cycles per sample.
  float Next(double increment);
  // The next `frames` samples at one frequency: the same values as that many Next calls.
  void Render(float* out, int frames, double increment);
  // Moves on `frames` samples without making them.
  void Advance(std::int64_t frames, double increment);

  // Whether Render at `increment` may run as a lane of RenderLanes: a waveform without jumps to
  // smooth, moving on by less than a cycle a sample.
  bool Laneable(double increment) const {
    return (waveform_ == Waveform::Sine || waveform_ == Waveform::Triangle) && increment >= 0.0 &&
           increment < 1.0;
  }
  // Up to kMaxLanes laneable oscillators' Render at once, their phases stepped side by side as the
  // lanes of vectors: the same samples as one by one.
  static constexpr std::size_t kMaxLanes = 16;
  static void RenderLanes(std::span<Oscillator* const> oscillators, std::span<float* const> out,
                          std::span<const int> frames, std::span<const double> increments);

 private:
  static constexpr int kLaneChunk = 128;
  using LanePhases = std::array<std::array<double, kLaneChunk>, kMaxLanes>;
  // Two lanes a bank; an oscillator may fill both lanes of a bank.
  template <std::size_t kBankCount>
  static void StepBanks(const std::array<Oscillator*, kMaxLanes>& oscillators,
                        const std::array<double, kMaxLanes>& increments, LanePhases& phases,
                        int frames);
  // Render's samples from the phases it would have used.
  void ShapePhases(const double* phases, float* out, int frames, double increment);
  template <Waveform kWaveform>
  static void ShapeRun(const double* phases, float* out, int frames, double increment);
  double Step(double increment);
  float Shape(double t, double increment);
  template <Waveform kWaveform>
  void Run(float* out, int frames, double increment);

  Waveform waveform_;
  double phase_ = 0.0;
  Random noise_;
};

}  // namespace engine
