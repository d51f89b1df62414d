/*
 * Computes N magnitudes from 2N samples with KISS FFT: Analyze weights the samples by a window
 * built once in the constructor, transforms them and scales the result. The weighted samples and
 * the complex output are members reused by each call, so calls on one analyzer must not overlap.
 */
#include "engine/audio/spectrum_analyzer.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

SpectrumAnalyzer::SpectrumAnalyzer(int bins)
    : bins_(bins),
      config_(nullptr),
      window_(2 * bins),
      input_(2 * bins),
      weighted_(2 * bins),
      output_(bins + 1) {
  if (!IsValidSize(bins)) {
    throw std::invalid_argument("spectrum size must be a power of two from 64 to 8192");
  }
  // Null memory arguments make the library allocate the configuration on the heap, which the
  // destructor frees. The real transform needs an even length, which 2 x bins always is.
  config_ = kiss_fftr_alloc(2 * bins, 0, nullptr, nullptr);
  int size = 2 * bins;
  for (int i = 0; i < size; ++i) {
    double x = 2.0 * std::numbers::pi * i / (size - 1);
    window_[i] = static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                                    0.01168 * std::cos(3 * x));
  }
}

SpectrumAnalyzer::~SpectrumAnalyzer() {
  kiss_fftr_free(config_);
}

bool SpectrumAnalyzer::IsValidSize(int bins) {
  return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0;
}

void SpectrumAnalyzer::Analyze(std::span<const float> window, std::span<float> out) {
  int size = 2 * bins_;
  for (int i = 0; i < size; ++i) weighted_[i] = window[i] * window_[i];
  kiss_fftr(config_, weighted_.data(), output_.data());
  float scale = 1.0f / static_cast<float>(size);
  // output_ holds one bin more than is copied: the one at half the sample rate.
  for (int k = 0; k < bins_; ++k) {
    out[k] = std::sqrt(output_[k].r * output_[k].r + output_[k].i * output_[k].i) * scale;
  }
}

}  // namespace engine
