#pragma once
// Puts text on the desktop clipboard through SDL (which needs its video part running).
// In record mode it only notes the texts, for tests and headless runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform_mode.h"

namespace engine {

class Clipboard {
 public:
  explicit Clipboard(PlatformMode mode) : mode_(mode) {}

  // False, with one line on stderr, when the desktop refused the text.
  bool SetText(std::string_view text);

  // Every text set so far in record mode.
  const std::vector<std::string>& recorded() const { return recorded_; }

 private:
  PlatformMode mode_;
  std::vector<std::string> recorded_;
};

}  // namespace engine
