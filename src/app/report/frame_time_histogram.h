#pragma once
// Frame times in fixed log-linear buckets: percentiles of a run of any length in constant memory
// (exact to 0.1 µs below 0.1 ms, within 0.1% above), the maximum kept exactly.
#include <array>
#include <cstdint>

namespace app {

class FrameTimeHistogram {
 public:
  void Add(double milliseconds);
  // The value at rank round(p·(n−1)) of the sorted times; p = 1 gives the exact maximum.
  double Percentile(double p) const;
  std::uint64_t count() const { return count_; }

 private:
  static constexpr int kLinearBuckets = 1024;
  static constexpr int kOctaves = 24;
  static constexpr double kTicksPerMillisecond = 1e4;
  static int BucketOf(std::uint64_t ticks);
  static double MiddleOf(int bucket);

  std::array<std::uint32_t, kLinearBuckets*(kOctaves + 1)> buckets_{};
  std::uint64_t count_ = 0;
  double max_ = 0;
};

}  // namespace app
