#pragma once
// Touches as the primary pointer: the first finger down presses, moves and releases it; any
// finger that lands while it is down is ignored, so a second finger never taps.
#include <cstdint>
#include <optional>

#include "engine/core/input.h"
#include "engine/core/vec2.h"

namespace app {

class TouchPointer {
 public:
  // `finger` is the platform's id of the finger, `at` its position in output pixels.
  void Down(std::int64_t finger, engine::Vec2 at, engine::Input& input);
  void Move(std::int64_t finger, engine::Vec2 at, engine::Input& input);
  void Up(std::int64_t finger, engine::Vec2 at, engine::Input& input);

 private:
  std::optional<std::int64_t> finger_;
};

}  // namespace app
