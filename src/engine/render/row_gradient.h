#pragma once
// A quad of a texture whose rows are each one colour, as coloured triangles: one band between
// each two row centres, so colours blend between rows as a texture's linear filter blends them
// and hold at the first and last row's colour past their centres. Rasterisers fill colours far
// faster than they sample textures, and such a texture drawn across a whole screen (a sky) is
// one of the costliest things a frame holds.
#include <vector>

#include "engine/core/color.h"
#include "engine/render/quad.h"
#include "engine/render/screen_rect.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

struct RowGradient {
  // `texture` must have flat rows; `uv` is its region as for a drawn quad. An upright quad is
  // first cut sideways to the columns from `left` to `right` (a row looks the same along it).
  static void Build(const Texture& texture, const Quad& corners, ScreenRect uv, Color tint,
                    float left, float right, std::vector<Vertex>& vertices,
                    std::vector<int>& indices);
};

}  // namespace engine
