#pragma once
// Measures a window's presents for the benchmarks: when the first one came (on the steady clock,
// so the launcher can subtract its own launch time), the intervals between them (p50, p99, and
// frames missed at 60 Hz), and the process's CPU time (every thread: the GL rasteriser's too)
// per present and per second on each screen. A screen's first second is left out of its
// figures and of the intervals: its entry animation redraws on purpose.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "app/report/run_summary.h"

namespace app {

class PresentTiming {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double kSettleSeconds = 1.0;

  // Once per pass of the loop, with the screen on show ("title", "paused", ...).
  void Tick(const std::string& screen);
  // Right after each present.
  void Presented();
  void Report(RunSummary& summary) const;

  // CPU seconds of the whole process so far.
  static double ProcessCpuSeconds();

 private:
  struct Share {
    double cpu = 0;
    double wall = 0;
    long presents = 0;
  };
  void Account(Clock::time_point now, double cpu);

  std::vector<double> intervals_ms_;
  std::map<std::string, Share> screens_;
  std::string screen_;
  Clock::time_point screen_since_{};
  Clock::time_point first_{};
  Clock::time_point last_{};
  Clock::time_point last_tick_{};
  double first_cpu_ = 0;
  double last_cpu_ = 0;
  double tick_cpu_ = 0;
  long presents_ = 0;
};

}  // namespace app
