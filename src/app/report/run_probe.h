#pragma once
// Measures a headless run for the summary: the time from launch to the end of the first frame,
// the mean wall time of each frame phase, and the object count and resident memory at 1, 10, 30
// and 60 minutes of play (a soak shows whether either keeps growing).
#include <chrono>
#include <vector>

#include "app/report/run_summary.h"
#include "engine/core/frame_hook.h"
#include "engine/core/scene.h"

namespace app {

class RunProbe : public engine::FrameHook {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kSampleMinutes[] = {1, 10, 30, 60};

  RunProbe(engine::Scene& scene, Clock::time_point launched);
  void OnFrameEnd(float realDelta) override;
  void Report(RunSummary& summary) const;

  // Resident memory now, from /proc/self/statm; 0 where it cannot be read.
  static long ResidentKilobytes();

 private:
  struct Sample {
    int minute;
    long objects;
    long components;
    long rssKb;
  };

  engine::Scene& scene_;
  Clock::time_point launched_;
  double startup_ms_ = -1;
  std::size_t next_sample_ = 0;
  std::vector<Sample> samples_;
};

}  // namespace app
