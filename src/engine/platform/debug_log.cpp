#include "engine/platform/debug_log.h"

#include <algorithm>

namespace engine {

StaticValue<std::vector<std::string>> DebugLog::lines_{std::vector<std::string>{}};

void DebugLog::Write(std::string_view line) {
  std::vector<std::string>& lines = lines_.get();
  if (lines.size() < kKept) {
    lines.emplace_back(line);
    return;
  }
  // The oldest line's buffer takes the newest one, so a full log writes without allocating.
  std::rotate(lines.begin(), lines.begin() + 1, lines.end());
  lines.back().assign(line);
}

}  // namespace engine
