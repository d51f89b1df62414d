#pragma once
// A quad that is an axis-aligned rectangle on screen, possibly mirrored: such quads are copied
// as rectangles instead of being filled as triangles.
#include <optional>

#include "engine/render/quad.h"

namespace engine {

struct UprightRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool flipX = false;
  bool flipY = false;

  // Nullopt for turned, sheared or empty quads.
  static std::optional<UprightRect> Of(const Quad& corners);
};

}  // namespace engine
