#pragma once
// The one-line JSON summary a headless run prints: run facts plus frame-time percentiles.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/report/frame_time_histogram.h"

namespace app {

class RunSummary {
 public:
  void Add(std::string key, std::int64_t value);
  void Add(std::string key, double value);
  void AddText(std::string key, const std::string& value);
  void AddFrameTime(double milliseconds) { frame_ms_.Add(milliseconds); }
  // Frame-time percentiles and peak memory are appended after the run facts.
  std::string ToJson() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
  FrameTimeHistogram frame_ms_;
};

}  // namespace app
