/*
 * Gives each frame phase a printable name by indexing a table in enum order.
 */
#include "engine/core/frame_profile.h"

namespace engine {

const char* FrameProfile::Name(Phase phase) {
  static constexpr std::array<const char*, kPhaseCount> kNames = {
      "physics", "frame_steps", "input", "tweens", "draw", "cleanup", "audio"};
  return kNames[phase];
}

}  // namespace engine
