/*
 * Collects values as ready-made JSON text and joins them into one object. Numbers and strings are
 * formatted when added, while the frame-time percentiles and peak memory are worked out in ToJson.
 */
#include "app/report/run_summary.h"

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
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports this peak in kilobytes, so it needs no conversion.
  return usage.ru_maxrss;
}

// A JSON string: quotes, backslashes and control characters escaped.
std::string Quoted(const std::string& text) {
  std::string json = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
      json += escape;
    } else {
      json += c;
    }
  }
  return json + "\"";
}
}  // namespace

void RunSummary::Add(std::string key, std::int64_t value) {
  fields_.emplace_back(std::move(key), std::to_string(value));
}

void RunSummary::AddText(std::string key, const std::string& value) {
  fields_.emplace_back(std::move(key), Quoted(value));
}

void RunSummary::Add(std::string key, double value) {
  fields_.emplace_back(std::move(key), FormatDouble(value));
}

std::string RunSummary::ToJson() const {
  std::string json = "{";
  // Keys are not escaped, so callers must pass plain ones. The trailing comma is valid because
  // fixed fields follow.
  for (auto& [key, value] : fields_) json += "\"" + key + "\":" + value + ",";
  json += "\"frame_ms_p50\":" + FormatDouble(frame_ms_.Percentile(0.5));
  json += ",\"frame_ms_p99\":" + FormatDouble(frame_ms_.Percentile(0.99));
  json += ",\"frame_ms_max\":" + FormatDouble(frame_ms_.Percentile(1.0));
  json += ",\"peak_rss_kb\":" + std::to_string(PeakResidentKilobytes());
  return json + "}";
}

}  // namespace app
