#include "engine/render/row_gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The texture's colour at height `v` in [0, 1], as a linear filter clamped to its edges reads it.
Color RowColourAt(const PixelBuffer& pixels, float v) {
  int rows = pixels.height();
  float at = std::clamp(v * static_cast<float>(rows) - 0.5f, 0.0f, static_cast<float>(rows - 1));
  int row = static_cast<int>(at);
  int next = std::min(row + 1, rows - 1);
  float f = at - static_cast<float>(row);
  Color a = pixels.Get(0, row);
  Color b = pixels.Get(0, next);
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
          a.a + (b.a - a.a) * f};
}

// Upright: top and bottom edges level, sides plumb.
bool IsUpright(const Quad& q) {
  return q[0].y == q[1].y && q[3].y == q[2].y && q[0].x == q[3].x && q[1].x == q[2].x;
}
}  // namespace

void RowGradient::Build(const Texture& texture, const Quad& corners, ScreenRect uv, Color tint,
                        float left, float right, std::vector<Vertex>& vertices,
                        std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  const PixelBuffer& pixels = texture.pixels();
  if (pixels.width() <= 0 || pixels.height() <= 0 || uv.h <= 0) return;
  Quad q = corners;
  bool upright = IsUpright(q);
  if (upright) {
    float from = std::max(std::min(q[0].x, q[1].x), left);
    float to = std::min(std::max(q[0].x, q[1].x), right);
    if (from >= to) return;
    bool mirrored = q[1].x < q[0].x;
    q[0].x = q[3].x = mirrored ? to : from;
    q[1].x = q[2].x = mirrored ? from : to;
  }
  // Upright bands meet on whole pixel rows: the software rasteriser leaves a row of gaps
  // between triangles that meet between rows.
  auto row = [&](float t) {
    Color c = Color::Multiply(RowColourAt(pixels, uv.y + uv.h * t), tint);
    Vec2 from = q[0] + (q[3] - q[0]) * t;
    Vec2 to = q[1] + (q[2] - q[1]) * t;
    if (upright) from.y = to.y = std::round(from.y);
    vertices.push_back({from, c, {}});
    vertices.push_back({to, c, {}});
  };
  auto rows = static_cast<float>(pixels.height());
  row(0);
  for (int i = 0; i < pixels.height(); ++i) {
    float t = ((static_cast<float>(i) + 0.5f) / rows - uv.y) / uv.h;
    if (t > 0 && t < 1) row(t);
  }
  row(1);
  for (int band = 0; band + 1 < static_cast<int>(vertices.size()) / 2; ++band) {
    int a = 2 * band;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace engine
