#pragma once
// A two-pole state-variable filter (trapezoidal form: stable at every cutoff below Nyquist).
namespace engine {

enum class FilterMode { None, LowPass, HighPass, BandPass };

struct FilterSettings {
  FilterMode mode = FilterMode::None;
  float cutoff = 1000.0f;    // Hz
  float resonance = 0.707f;  // Q
};

class Filter {
 public:
  Filter(const FilterSettings& settings, int sampleRate);

  // Filters `frames` samples in place.
  void Process(float* samples, int frames);
  bool active() const { return mode_ != FilterMode::None; }

 private:
  template <FilterMode kMode>
  void Run(float* samples, int frames);

  FilterMode mode_;
  float k_ = 1.0f;
  float a1_ = 0.0f;
  float a2_ = 0.0f;
  float a3_ = 0.0f;
  float ic1_ = 0.0f;
  float ic2_ = 0.0f;
};

}  // namespace engine
