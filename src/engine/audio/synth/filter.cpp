#include "engine/audio/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

// One float per filter; each operator works lane by lane, rounding as the scalar one does.
using FilterLanes = float __attribute__((vector_size(16)));
using FilterLaneBits = std::int32_t __attribute__((vector_size(16)));

FilterLaneBits LaneMask(const std::array<FilterMode, 4>& modes, FilterMode mode) {
  FilterLaneBits mask{};
  for (int j = 0; j < 4; ++j) mask[j] = modes[j] == mode ? -1 : 0;
  return mask;
}

}  // namespace

Filter::Filter(const FilterSettings& settings, int sampleRate) : mode_(settings.mode) {
  float nyquist = 0.5f * static_cast<float>(sampleRate);
  float cutoff = std::clamp(settings.cutoff, 10.0f, 0.99f * nyquist);
  float g = std::tan(std::numbers::pi_v<float> * cutoff / static_cast<float>(sampleRate));
  k_ = 1.0f / std::max(settings.resonance, 0.1f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

template <FilterMode kMode>
float Filter::Section::Tick(float in) {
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

void Filter::ProcessPair(Filter& a, float* aSamples, int aFrames, Filter& b, float* bSamples,
                         int bFrames) {
  int both = a.active() && b.active() ? std::min(aFrames, bFrames) : 0;
  switch (a.mode_) {
    case FilterMode::LowPass:
      PairWith<FilterMode::LowPass>(a, aSamples, b, bSamples, both);
      break;
    case FilterMode::HighPass:
      PairWith<FilterMode::HighPass>(a, aSamples, b, bSamples, both);
      break;
    case FilterMode::BandPass:
      PairWith<FilterMode::BandPass>(a, aSamples, b, bSamples, both);
      break;
    case FilterMode::None:
      break;
  }
  a.Process(aSamples + both, aFrames - both);
  b.Process(bSamples + both, bFrames - both);
}

template <FilterMode kFirst>
void Filter::PairWith(Filter& a, float* aSamples, Filter& b, float* bSamples, int frames) {
  switch (b.mode_) {
    case FilterMode::LowPass:
      return RunPair<kFirst, FilterMode::LowPass>(a, aSamples, b, bSamples, frames);
    case FilterMode::HighPass:
      return RunPair<kFirst, FilterMode::HighPass>(a, aSamples, b, bSamples, frames);
    case FilterMode::BandPass:
      return RunPair<kFirst, FilterMode::BandPass>(a, aSamples, b, bSamples, frames);
    case FilterMode::None:
      break;
  }
}

template <FilterMode kFirst, FilterMode kSecond>
void Filter::RunPair(Filter& a, float* aSamples, Filter& b, float* bSamples, int frames) {
  Section sa = a.Load();
  Section sb = b.Load();
  for (int i = 0; i < frames; ++i) {
    aSamples[i] = sa.Tick<kFirst>(aSamples[i]);
    bSamples[i] = sb.Tick<kSecond>(bSamples[i]);
  }
  a.Store(sa);
  b.Store(sb);
}

void Filter::ProcessFour(const std::array<Filter*, 4>& filters,
                         const std::array<float*, 4>& samples, const std::array<int, 4>& frames) {
  int all = *std::min_element(frames.begin(), frames.end());
  RunFour(filters, samples, all);
  for (int j = 0; j < 4; ++j) {
    if (j == 0 || filters[j] != filters[j - 1])
      filters[j]->Process(samples[j] + all, frames[j] - all);
  }
}

// Every lane works out all three outputs and keeps its own mode's; a lane without a filter keeps
// its input.
void Filter::RunFour(const std::array<Filter*, 4>& filters, const std::array<float*, 4>& samples,
                     int frames) {
  FilterLanes k, a1, a2, a3, ic1, ic2;
  std::array<FilterMode, 4> modes;
  for (int j = 0; j < 4; ++j) {
    const Filter& f = *filters[j];
    modes[j] = f.mode_;
    k[j] = f.k_;
    a1[j] = f.a1_;
    a2[j] = f.a2_;
    a3[j] = f.a3_;
    ic1[j] = f.ic1_;
    ic2[j] = f.ic2_;
  }
  const FilterLaneBits low = LaneMask(modes, FilterMode::LowPass);
  const FilterLaneBits high = LaneMask(modes, FilterMode::HighPass);
  const FilterLaneBits band = LaneMask(modes, FilterMode::BandPass);
  const FilterLaneBits none = LaneMask(modes, FilterMode::None);
  float* const s0 = samples[0];
  float* const s1 = samples[1];
  float* const s2 = samples[2];
  float* const s3 = samples[3];
  for (int i = 0; i < frames; ++i) {
    const FilterLanes in = {s0[i], s1[i], s2[i], s3[i]};
    FilterLanes v3 = in - ic2;
    FilterLanes v1 = a1 * ic1 + a2 * v3;
    FilterLanes v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    FilterLanes hp = in - k * v1 - v2;
    auto out = reinterpret_cast<FilterLanes>((reinterpret_cast<FilterLaneBits>(v2) & low) |
                                             (reinterpret_cast<FilterLaneBits>(hp) & high) |
                                             (reinterpret_cast<FilterLaneBits>(v1) & band) |
                                             (reinterpret_cast<FilterLaneBits>(in) & none));
    s0[i] = out[0];
    s1[i] = out[1];
    s2[i] = out[2];
    s3[i] = out[3];
  }
  for (int j = 0; j < 4; ++j) {
    filters[j]->ic1_ = ic1[j];
    filters[j]->ic2_ = ic2[j];
  }
}

}  // namespace engine
