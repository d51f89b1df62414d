#pragma once
// One corner of a drawn triangle: output pixels, tint, and texture coordinates in [0, 1].
#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

}  // namespace engine
