#pragma once
// A two-pole state-variable filter (trapezoidal form: stable at every cutoff below Nyquist).
#include <array>
#include <cstddef>
#include <span>
#include <utility>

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
  // Two filters over their own samples at once: each sample is the same as alone, but the two
  // recurrences overlap in time.
  static void ProcessPair(Filter& a, float* aSamples, int aFrames, Filter& b, float* bSamples,
                          int bFrames);
  // Up to kMaxLanes filters over their own samples, one lane each of the same vector steps: each
  // sample is the same as alone, and the filters' recurrences overlap in time.
  static constexpr std::size_t kMaxLanes = 16;
  static void ProcessLanes(std::span<Filter* const> filters, std::span<float* const> samples,
                           std::span<const int> frames);
  bool active() const { return mode_ != FilterMode::None; }

 private:
  // The coefficients and memory, held in locals while a loop runs: the samples could alias the
  // members otherwise.
  struct Section {
    float k, a1, a2, a3, ic1, ic2;
    template <FilterMode kMode>
    float Tick(float in);
  };
  Section Load() const { return {k_, a1_, a2_, a3_, ic1_, ic2_}; }
  void Store(const Section& s) {
    ic1_ = s.ic1;
    ic2_ = s.ic2;
  }
  template <FilterMode kMode>
  void Run(float* samples, int frames);
  template <FilterMode kFirst>
  static void PairWith(Filter& a, float* aSamples, Filter& b, float* bSamples, int frames);
  template <FilterMode kFirst, FilterMode kSecond>
  static void RunPair(Filter& a, float* aSamples, Filter& b, float* bSamples, int frames);
  // Four lanes a bank; a filter may fill several lanes of a bank, over the same samples: they work
  // out the same values.
  template <std::size_t... kBanks>
  static void RunBanks(const std::array<Filter*, kMaxLanes>& filters,
                       const std::array<float*, kMaxLanes>& samples, int frames,
                       std::index_sequence<kBanks...>);

  FilterMode mode_;
  float k_ = 1.0f;
  float a1_ = 0.0f;
  float a2_ = 0.0f;
  float a3_ = 0.0f;
  float ic1_ = 0.0f;
  float ic2_ = 0.0f;
};

}  // namespace engine
