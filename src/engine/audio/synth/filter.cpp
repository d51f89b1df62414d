#include "engine/audio/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// One float per filter; each operator works lane by lane, rounding as the scalar one does.
using FilterLanes = float __attribute__((vector_size(16)));
using FilterLaneBits = std::int32_t __attribute__((vector_size(16)));

// Four filters' coefficients, memory and samples as the lanes of vectors.
struct FilterBank {
  FilterLanes k, a1, a2, a3, ic1, ic2;
  FilterLaneBits low, high, band, none;
  bool low_only;
  std::array<float*, 4> samples;

  // Every lane works out all three outputs and keeps its own mode's; a lane without a filter
  // keeps its input.
  FilterLanes Step(FilterLanes in) {
    FilterLanes v3 = in - ic2;
    FilterLanes v1 = a1 * ic1 + a2 * v3;
    FilterLanes v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    if (low_only) return v2;
    FilterLanes hp = in - k * v1 - v2;
    return reinterpret_cast<FilterLanes>((reinterpret_cast<FilterLaneBits>(v2) & low) |
                                         (reinterpret_cast<FilterLaneBits>(hp) & high) |
                                         (reinterpret_cast<FilterLaneBits>(v1) & band) |
                                         (reinterpret_cast<FilterLaneBits>(in) & none));
  }

  void Tick(int i) {
    const FilterLanes out =
        Step(FilterLanes{samples[0][i], samples[1][i], samples[2][i], samples[3][i]});
    samples[0][i] = out[0];
    samples[1][i] = out[1];
    samples[2][i] = out[2];
    samples[3][i] = out[3];
  }
};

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

void Filter::ProcessLanes(std::span<Filter* const> filters, std::span<float* const> samples,
                          std::span<const int> frames) {
  const std::size_t count = filters.size();
  if (count == 0) return;
  // Low-pass filters first, so most banks hold one mode; the last filter fills the last bank's
  // spare lanes (a bank reads all its lanes before it writes).
  std::array<Filter*, kMaxLanes> lane_filters;
  std::array<float*, kMaxLanes> lane_samples;
  std::size_t held = 0;
  for (bool low : {true, false}) {
    for (std::size_t j = 0; j < count; ++j) {
      if ((filters[j]->mode_ == FilterMode::LowPass) != low) continue;
      lane_filters[held] = filters[j];
      lane_samples[held++] = samples[j];
    }
  }
  for (; held < kMaxLanes; ++held) {
    lane_filters[held] = lane_filters[count - 1];
    lane_samples[held] = lane_samples[count - 1];
  }
  const int all = *std::min_element(frames.begin(), frames.end());
  switch ((count + 3) / 4) {
    case 1:
      RunBanks(lane_filters, lane_samples, all, std::make_index_sequence<1>());
      break;
    case 2:
      RunBanks(lane_filters, lane_samples, all, std::make_index_sequence<2>());
      break;
    case 3:
      RunBanks(lane_filters, lane_samples, all, std::make_index_sequence<3>());
      break;
    default:
      RunBanks(lane_filters, lane_samples, all, std::make_index_sequence<4>());
      break;
  }
  for (std::size_t j = 0; j < count; ++j) filters[j]->Process(samples[j] + all, frames[j] - all);
}

// The banks tick in turn each sample, so their recurrences overlap.
template <std::size_t... kBanks>
void Filter::RunBanks(const std::array<Filter*, kMaxLanes>& filters,
                      const std::array<float*, kMaxLanes>& samples, int frames,
                      std::index_sequence<kBanks...>) {
  std::array<FilterBank, sizeof...(kBanks)> banks;
  for (std::size_t j = 0; j < 4 * banks.size(); ++j) {
    const Filter& f = *filters[j];
    FilterBank& b = banks[j / 4];
    const std::size_t lane = j % 4;
    b.k[lane] = f.k_;
    b.a1[lane] = f.a1_;
    b.a2[lane] = f.a2_;
    b.a3[lane] = f.a3_;
    b.ic1[lane] = f.ic1_;
    b.ic2[lane] = f.ic2_;
    b.low[lane] = f.mode_ == FilterMode::LowPass ? -1 : 0;
    b.high[lane] = f.mode_ == FilterMode::HighPass ? -1 : 0;
    b.band[lane] = f.mode_ == FilterMode::BandPass ? -1 : 0;
    b.none[lane] = f.mode_ == FilterMode::None ? -1 : 0;
    b.samples[lane] = samples[j];
  }
  for (FilterBank& b : banks) {
    b.low_only = (b.low[0] & b.low[1] & b.low[2] & b.low[3]) != 0;
  }
  for (int i = 0; i < frames; ++i) (banks[kBanks].Tick(i), ...);
  for (std::size_t j = 0; j < 4 * banks.size(); ++j) {
    filters[j]->ic1_ = banks[j / 4].ic1[j % 4];
    filters[j]->ic2_ = banks[j / 4].ic2[j % 4];
  }
}

}  // namespace engine
