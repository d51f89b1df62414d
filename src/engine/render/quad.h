#pragma once
// Four screen corners in the order top-left, top-right, bottom-right, bottom-left (as drawn).
#include <array>

#include "engine/core/vec2.h"

namespace engine {

using Quad = std::array<Vec2, 4>;

}  // namespace engine
