/*
 * Stores each run fact as formatted text, then writes them in the order added, followed by
 * frame-time percentiles and peak memory, as one JSON object.
 */
#include "app/run_summary.h"

#include <sys/resource.h>

#include <cstdio>

namespace app {

namespace {
std::string FormatDouble(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", v);
  return buffer;
}

long PeakResidentKilobytes() {
  rusage usage{};
  // Already in kilobytes on Linux.
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
}  // namespace

void RunSummary::Add(std::string key, std::int64_t value) {
  fields_.emplace_back(std::move(key), std::to_string(value));
}

void RunSummary::Add(std::string key, double value) {
  fields_.emplace_back(std::move(key), FormatDouble(value));
}

std::string RunSummary::ToJson() const {
  std::string json = "{";
  // Keys go in unescaped and must be plain text. Each field can end in a comma because the
  // percentiles follow.
  for (auto& [key, value] : fields_) json += "\"" + key + "\":" + value + ",";
  json += "\"frame_ms_p50\":" + FormatDouble(frame_ms_.Percentile(0.5));
  json += ",\"frame_ms_p99\":" + FormatDouble(frame_ms_.Percentile(0.99));
  json += ",\"frame_ms_max\":" + FormatDouble(frame_ms_.Percentile(1.0));
  json += ",\"peak_rss_kb\":" + std::to_string(PeakResidentKilobytes());
  return json + "}";
}

}  // namespace app
