/*
 * Filters samples in place with a two-integrator section whose coefficients are fixed at
 * construction. Process picks the mode once per block and Run carries the integrator memory from
 * one block to the next, so cutting a signal into blocks does not change the result. With mode
 * None the samples are left as they are.
 */
#include "engine/audio/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Filter::Filter(const FilterSettings& settings, int sampleRate) : mode_(settings.mode) {
  float nyquist = 0.5f * static_cast<float>(sampleRate);
  // The tangent below grows without bound towards Nyquist, hence the upper limit: 23760 Hz at a
  // rate of 48000. A cutoff of 12000 there gives g = 1.
  float cutoff = std::clamp(settings.cutoff, 10.0f, 0.99f * nyquist);
  float g = std::tan(std::numbers::pi_v<float> * cutoff / static_cast<float>(sampleRate));
  // The floor keeps the division finite: a resonance of 0 gives k_ = 10.
  k_ = 1.0f / std::max(settings.resonance, 0.1f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

template <FilterMode kMode>
float Filter::Section::Tick(float in) {
  // v1 is the band-pass and v2 the low-pass output. On a constant input v1 settles at 0 and v2 at
  // the input, so the high-pass result goes to 0.
  float v3 = in - ic2;
  float v1 = a1 * ic1 + a2 * v3;
  float v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2.0f * v1 - ic1;
  ic2 = 2.0f * v2 - ic2;
  if constexpr (kMode == FilterMode::LowPass) {
    return v2;
  } else if constexpr (kMode == FilterMode::HighPass) {
    return in - k * v1 - v2;
  } else {
    return v1;
  }
}

void Filter::Process(float* samples, int frames) {
  switch (mode_) {
    case FilterMode::LowPass:
      return Run<FilterMode::LowPass>(samples, frames);
    case FilterMode::HighPass:
      return Run<FilterMode::HighPass>(samples, frames);
    case FilterMode::BandPass:
      return Run<FilterMode::BandPass>(samples, frames);
    case FilterMode::None:
      break;
  }
}

template <FilterMode kMode>
void Filter::Run(float* samples, int frames) {
  Section s = Load();
  for (int i = 0; i < frames; ++i) samples[i] = s.Tick<kMode>(samples[i]);
  Store(s);
}

}  // namespace engine
