/*
 * Takes its readings at frame ends and writes them out in Report, which is meant to follow the
 * run. Startup is measured once and each soak sample once, when the scene's clock first reaches
 * its minute. The closing object and memory figures are read at the time of the report.
 */
#include "app/report/run_probe.h"

#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace app {

RunProbe::RunProbe(engine::Scene& scene, Clock::time_point launched)
    : scene_(scene), launched_(launched) {}

long RunProbe::ResidentKilobytes() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return 0;
  long size = 0;
  long resident = 0;
  int read = std::fscanf(file, "%ld %ld", &size, &resident);
  std::fclose(file);
  // The second field counts resident pages; 5000 pages of 4096 bytes give 20000 kilobytes.
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void RunProbe::OnFrameEnd(float /*realDelta*/) {
  // The negative start value marks the time as not yet taken, so later frames leave it alone.
  if (startup_ms_ < 0) {
    startup_ms_ = std::chrono::duration<double, std::milli>(Clock::now() - launched_).count();
  }
  if (next_sample_ >= std::size(kSampleMinutes)) return;
  int minute = kSampleMinutes[next_sample_];
  // The small tolerance lets a clock that sums to just under 60 seconds still count as minute 1.
  if (scene_.clock().realTime() + 1e-6 < minute * 60.0) return;
  ++next_sample_;
  samples_.push_back({minute, static_cast<long>(scene_.objectCount()),
                      static_cast<long>(scene_.componentCount()), ResidentKilobytes()});
}

void RunProbe::Report(RunSummary& summary) const {
  summary.Add("startup_ms", startup_ms_);
  const engine::FrameProfile& profile = scene_.profile();
  // With no frames profiled, dividing by 1 avoids a division by zero.
  double frames = profile.frames() > 0 ? static_cast<double>(profile.frames()) : 1.0;
  for (std::size_t p = 0; p < engine::FrameProfile::kPhaseCount; ++p) {
    auto phase = static_cast<engine::FrameProfile::Phase>(p);
    std::chrono::duration<double, std::milli> total = profile.total(phase);
    summary.Add(std::string("phase_ms_") + engine::FrameProfile::Name(phase),
                total.count() / frames);
  }
  // Minutes the run did not reach have no keys in the summary.
  for (const Sample& sample : samples_) {
    std::string prefix = "soak_" + std::to_string(sample.minute) + "m_";
    summary.Add(prefix + "objects", static_cast<std::int64_t>(sample.objects));
    summary.Add(prefix + "components", static_cast<std::int64_t>(sample.components));
    summary.Add(prefix + "rss_kb", static_cast<std::int64_t>(sample.rssKb));
  }
  summary.Add("objects", static_cast<std::int64_t>(scene_.objectCount()));
  summary.Add("components", static_cast<std::int64_t>(scene_.componentCount()));
  summary.Add("rss_kb", static_cast<std::int64_t>(ResidentKilobytes()));
}

}  // namespace app
