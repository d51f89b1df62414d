/*
 * Turns a block of 2N samples into N magnitudes: the samples are weighted by a precomputed window,
 * transformed by a real FFTW plan and scaled. The plan is bound to weighted_ and output_ when it
 * is made, so Analyze fills the one, executes, and reads the other. Both buffers are overwritten
 * by each call, so one analyzer serves one caller at a time.
 */
#include "engine/audio/detail/spectrum_analyzer.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

SpectrumAnalyzer::SpectrumAnalyzer(int bins) : bins_(bins), window_(2 * bins) {
  if (!IsValidSize(bins)) {
    throw std::invalid_argument("spectrum size must be a power of two from 64 to 8192");
  }
  int size = 2 * bins;
  weighted_ = fftwf_alloc_real(size);
  output_ = fftwf_alloc_complex(bins + 1);
  // fftwf_execute takes no buffers, so this pair must stay allocated at the same addresses for as
  // long as the plan is used.
  plan_ = fftwf_plan_dft_r2c_1d(size, weighted_, output_, FFTW_ESTIMATE);
  for (int i = 0; i < size; ++i) {
    double x = 2.0 * std::numbers::pi * i / (size - 1);
    window_[i] = static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                                    0.01168 * std::cos(3 * x));
  }
}

SpectrumAnalyzer::~SpectrumAnalyzer() {
  fftwf_destroy_plan(plan_);
  fftwf_free(output_);
  fftwf_free(weighted_);
}

bool SpectrumAnalyzer::IsValidSize(int bins) {
  return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0;
}

void SpectrumAnalyzer::Analyze(std::span<const float> window, std::span<float> out) {
  Analyze(window, {}, out);
}

// The two stretches must total 2N samples, since the length of `newer` is inferred from `older`:
// with 64 bins and 28 older samples, 100 are read from `newer`. Either stretch may be empty.
void SpectrumAnalyzer::Analyze(std::span<const float> older, std::span<const float> newer,
                               std::span<float> out) {
  const auto split = static_cast<int>(older.size());
  Weigh(older.data(), 0, split);
  Weigh(newer.data(), split, 2 * bins_ - split);
  fftwf_execute(plan_);
  const float scale = 1.0f / static_cast<float>(2 * bins_);
  // The transform yields N + 1 bins; the last, at half the sample rate, is not reported.
  for (int k = 0; k < bins_; ++k) {
    const float re = output_[k][0];
    const float im = output_[k][1];
    out[k] = std::sqrt(re * re + im * im) * scale;
  }
}

void SpectrumAnalyzer::Weigh(const float* samples, int first, int count) {
  const float* weights = window_.data() + first;
  float* weighted = weighted_ + first;
  for (int i = 0; i < count; ++i) weighted[i] = samples[i] * weights[i];
}

}  // namespace engine
