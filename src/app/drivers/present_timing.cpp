/*
 * Works out present figures from two clocks, steady time and process CPU time. Tick charges the
 * time since the previous tick to the screen that was showing, while Presented stores the gaps
 * between presents and counts them for the screen named by the latest Tick. Both leave a screen's
 * figures alone until it has been up for kSettleSeconds. Report reads the totals and changes none
 * of them.
 */
#include "app/drivers/present_timing.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr double kFrameMs60 = 1000.0 / 60.0;

double Seconds(PresentTiming::Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Nearest-rank percentile on a sorted copy, so the caller's order stays: five values at q 0.5 give
// ceil(2.5) - 1 = index 2, the middle one. No values give 0.
double Percentile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  auto at = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
  return values[std::min(at, values.size() - 1)];
}
}  // namespace

double PresentTiming::ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void PresentTiming::Account(Clock::time_point now, double cpu) {
  if (!screen_.empty() && now - screen_since_ >= std::chrono::duration<double>(kSettleSeconds)) {
    Share& share = screens_[screen_];
    share.cpu += cpu - tick_cpu_;
    share.wall += Seconds(now - last_tick_);
  }
  last_tick_ = now;
  tick_cpu_ = cpu;
}

void PresentTiming::Tick(const std::string& screen) {
  Clock::time_point now = Clock::now();
  // Charged before screen_ changes, since the time just past belongs to the old screen.
  Account(now, ProcessCpuSeconds());
  if (screen != screen_) {
    screen_ = screen;
    screen_since_ = now;
  }
}

void PresentTiming::Presented() {
  Clock::time_point now = Clock::now();
  double cpu = ProcessCpuSeconds();
  bool settled =
      !screen_.empty() && now - screen_since_ >= std::chrono::duration<double>(kSettleSeconds);
  if (presents_ == 0) {
    first_ = now;
    first_cpu_ = cpu;
  } else if (settled) {
    intervals_ms_.push_back(Seconds(now - last_) * 1000.0);
  }
  if (settled) ++screens_[screen_].presents;
  last_ = now;
  last_cpu_ = cpu;
  ++presents_;
}

void PresentTiming::Report(RunSummary& summary) const {
  summary.Add("presents", static_cast<std::int64_t>(presents_));
  summary.Add(
      "first_present_clock_ns",
      static_cast<std::int64_t>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(first_.time_since_epoch()).count()));
  // N presents span N - 1 gaps; the floor of 1 keeps a run with one present or none from dividing
  // by zero.
  long later = std::max(presents_ - 1, 1L);
  summary.Add("cpu_ms_per_present", (last_cpu_ - first_cpu_) * 1000.0 / static_cast<double>(later));
  double wall = Seconds(last_ - first_);
  summary.Add("presents_per_second", wall > 0 ? static_cast<double>(later) / wall : 0.0);
  summary.Add("present_interval_ms_p50", Percentile(intervals_ms_, 0.5));
  summary.Add("present_interval_ms_p99", Percentile(intervals_ms_, 0.99));
  long missed = 0;
  // A 50 ms gap rounds to 3 frame times, so 2 were missed; a 10 ms gap rounds to 1 and adds none.
  for (double ms : intervals_ms_) missed += std::max(0L, std::lround(ms / kFrameMs60) - 1);
  summary.Add("missed_frames_60hz", static_cast<std::int64_t>(missed));
  for (const auto& [screen, share] : screens_) {
    if (share.wall <= 0) continue;
    summary.Add(screen + "_cores", share.cpu / share.wall);
    summary.Add(screen + "_presents_per_second", static_cast<double>(share.presents) / share.wall);
    if (share.presents > 0) {
      summary.Add(screen + "_cpu_ms_per_present",
                  share.cpu * 1000.0 / static_cast<double>(share.presents));
    }
  }
}

}  // namespace app
