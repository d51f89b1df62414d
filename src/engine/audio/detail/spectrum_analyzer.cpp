#include "engine/audio/detail/spectrum_analyzer.h"

#include <xmmintrin.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

using SpectrumLanes = float __attribute__((vector_size(16)));

}  // namespace

SpectrumAnalyzer::SpectrumAnalyzer(int bins) : bins_(bins), window_(2 * bins) {
  if (!IsValidSize(bins)) {
    throw std::invalid_argument("spectrum size must be a power of two from 64 to 8192");
  }
  int size = 2 * bins;
  weighted_ = fftwf_alloc_real(size);
  output_ = fftwf_alloc_complex(bins + 1);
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

// Four samples or bins at a time, each lane with the same operations as one alone.
void SpectrumAnalyzer::Analyze(std::span<const float> older, std::span<const float> newer,
                               std::span<float> out) {
  const auto split = static_cast<int>(older.size());
  Weigh(older.data(), 0, split);
  Weigh(newer.data(), split, 2 * bins_ - split);
  fftwf_execute(plan_);
  const float scale = 1.0f / static_cast<float>(2 * bins_);
  for (int k = 0; k < bins_; k += 4) {
    SpectrumLanes pairs[2];
    std::memcpy(pairs, output_[k], sizeof pairs);
    const SpectrumLanes re = __builtin_shufflevector(pairs[0], pairs[1], 0, 2, 4, 6);
    const SpectrumLanes im = __builtin_shufflevector(pairs[0], pairs[1], 1, 3, 5, 7);
    const SpectrumLanes magnitude = _mm_sqrt_ps(re * re + im * im) * scale;
    std::memcpy(out.data() + k, &magnitude, sizeof magnitude);
  }
}

void SpectrumAnalyzer::Weigh(const float* samples, int first, int count) {
  const float* weights = window_.data() + first;
  float* weighted = weighted_ + first;
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    SpectrumLanes s, w;
    std::memcpy(&s, samples + i, sizeof s);
    std::memcpy(&w, weights + i, sizeof w);
    s *= w;
    std::memcpy(weighted + i, &s, sizeof s);
  }
  for (; i < count; ++i) weighted[i] = samples[i] * weights[i];
}

}  // namespace engine
