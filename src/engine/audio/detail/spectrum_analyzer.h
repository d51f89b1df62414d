#pragma once
// Magnitude spectrum of 2N samples: Blackman-Harris window, real FFT, N bins from 0 Hz to half
// the sample rate, scaled by 1 / (2N) so a full-scale sine reads about 0.18 at its bin.
#include <fftw3.h>

#include <span>
#include <vector>

namespace engine {

class SpectrumAnalyzer {
 public:
  // `bins` is N: a power of two from 64 to 8192.
  explicit SpectrumAnalyzer(int bins);
  SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
  SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;
  ~SpectrumAnalyzer();

  static bool IsValidSize(int bins);
  int bins() const { return bins_; }
  // `window` holds 2N samples; `out` receives N magnitudes.
  void Analyze(std::span<const float> window, std::span<float> out);
  // The same for a window of 2N samples held in two stretches, `older` then `newer`.
  void Analyze(std::span<const float> older, std::span<const float> newer, std::span<float> out);

 private:
  int bins_;
  // Weights `count` samples into weighted_ from `first`.
  void Weigh(const float* samples, int first, int count);

  std::vector<float> window_;
  // FFTW's own aligned buffers, so its SIMD kernels apply; planned once with FFTW_ESTIMATE,
  // which always picks the same plan and keeps the reads deterministic.
  float* weighted_ = nullptr;
  fftwf_complex* output_ = nullptr;
  fftwf_plan plan_ = nullptr;
};

}  // namespace engine
