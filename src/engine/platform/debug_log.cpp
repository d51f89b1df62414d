/*
 * Stores lines in a vector that grows to kKept and is then overwritten in a circle, with oldest_
 * marking the next slot to reuse.
 */
#include "engine/platform/debug_log.h"

#include <algorithm>

namespace engine {

StaticValue<std::vector<std::string>> DebugLog::lines_{std::vector<std::string>{}};
StaticValue<std::size_t> DebugLog::oldest_{0};

void DebugLog::Write(std::string_view line) {
  std::vector<std::string>& lines = lines_.get();
  if (lines.size() < kKept) {
    lines.emplace_back(line);
    return;
  }
  std::size_t& oldest = oldest_.get();
  lines[oldest].assign(line);
  oldest = (oldest + 1) % kKept;
}

// Puts the ring back in order only when someone reads it.
const std::vector<std::string>& DebugLog::lines() {
  std::vector<std::string>& lines = lines_.get();
  // After 203 writes oldest_ is 3: slots 3 to 199 move to the front, and index 0 is the oldest
  // again.
  std::rotate(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(oldest_.get()),
              lines.end());
  oldest_ = 0;
  return lines;
}

}  // namespace engine
