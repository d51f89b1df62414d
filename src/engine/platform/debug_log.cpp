#include "engine/platform/debug_log.h"

namespace engine {

StaticValue<std::vector<std::string>> DebugLog::lines_{std::vector<std::string>{}};

void DebugLog::Write(std::string_view line) {
  std::vector<std::string>& lines = lines_.get();
  if (lines.size() == kKept) lines.erase(lines.begin());
  lines.emplace_back(line);
}

}  // namespace engine
