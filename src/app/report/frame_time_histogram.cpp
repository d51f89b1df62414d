/*
 * Maps each frame time to a counter whose width doubles per octave, then finds percentiles by
 * walking the counters upward.
 */
#include "app/report/frame_time_histogram.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace app {

// Ticks of 0.1 µs: the first 1024 buckets hold one tick each, every later octave 1024 buckets.
int FrameTimeHistogram::BucketOf(std::uint64_t ticks) {
  if (ticks < kLinearBuckets) return static_cast<int>(ticks);
  // For 3000 ticks the bit width is 12, so the octave is 2; 3000 >> 1 is 1500, the step is 476 and
  // the bucket 2524. MiddleOf turns that back into 3000.5 ticks.
  int octave = std::bit_width(ticks) - 10;
  // Times beyond the last octave share the final bucket.
  if (octave > kOctaves) return kLinearBuckets * (kOctaves + 1) - 1;
  auto step = static_cast<int>((ticks >> (octave - 1)) - kLinearBuckets);
  return octave * kLinearBuckets + step;
}

double FrameTimeHistogram::MiddleOf(int bucket) {
  if (bucket < kLinearBuckets) return bucket / kTicksPerMillisecond;
  int octave = bucket / kLinearBuckets;
  double low = std::ldexp(kLinearBuckets + bucket % kLinearBuckets, octave - 1);
  double width = std::ldexp(1.0, octave - 1);
  return (low + (width - 1) / 2) / kTicksPerMillisecond;
}

void FrameTimeHistogram::Add(double milliseconds) {
  double ticks = std::max(0.0, std::round(milliseconds * kTicksPerMillisecond));
  // The cap keeps the conversion to an integer in range.
  ++buckets_[BucketOf(static_cast<std::uint64_t>(std::min(ticks, 1e18)))];
  ++count_;
  max_ = std::max(max_, milliseconds);
}

double FrameTimeHistogram::Percentile(double p) const {
  if (count_ == 0) return 0;
  if (p >= 1.0) return max_;
  auto rank = static_cast<std::uint64_t>(p * static_cast<double>(count_ - 1) + 0.5);
  std::uint64_t seen = 0;
  for (int bucket = 0; bucket < static_cast<int>(buckets_.size()); ++bucket) {
    seen += buckets_[bucket];
    // A bucket's middle can lie above the largest time added, hence the limit.
    if (seen > rank) return std::min(MiddleOf(bucket), max_);
  }
  return max_;
}

}  // namespace app
