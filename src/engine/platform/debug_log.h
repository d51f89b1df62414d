#pragma once
// Developers' log lines: kept in memory (the last kKept) for tests and the debugger, never
// shown to the player and never printed, so headless runs stay quiet.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/static_value.h"

namespace engine {

class DebugLog {
 public:
  static constexpr std::size_t kKept = 200;

  static void Write(std::string_view line);
  // Oldest first.
  static const std::vector<std::string>& lines();

 private:
  // A full log is a ring: the newest line takes the oldest one's place (and buffer).
  static StaticValue<std::vector<std::string>> lines_;
  static StaticValue<std::size_t> oldest_;
};

}  // namespace engine
