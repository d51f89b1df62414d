#include "engine/audio/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Filter::Filter(const FilterSettings& settings, int sampleRate) : mode_(settings.mode) {
  float nyquist = 0.5f * static_cast<float>(sampleRate);
  float cutoff = std::clamp(settings.cutoff, 10.0f, 0.99f * nyquist);
  float g = std::tan(std::numbers::pi_v<float> * cutoff / static_cast<float>(sampleRate));
  k_ = 1.0f / std::max(settings.resonance, 0.1f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float Filter::Process(float in) {
  if (mode_ == FilterMode::None) return in;
  float v3 = in - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (mode_) {
    case FilterMode::LowPass:
      return v2;
    case FilterMode::HighPass:
      return in - k_ * v1 - v2;
    case FilterMode::BandPass:
      return v1;
    case FilterMode::None:
      break;
  }
  return in;
}

}  // namespace engine
