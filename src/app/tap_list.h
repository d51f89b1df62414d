#pragma once
// A replayable list of tap frames: one frame number per line, '#' starts a comment.
#include <optional>
#include <set>
#include <string>

namespace app {

struct TapListResult {
  std::optional<std::set<long>> frames;
  std::string error;
};

class TapList {
 public:
  static TapListResult Parse(const std::string& text);
  static TapListResult Load(const std::string& path);
};

}  // namespace app
