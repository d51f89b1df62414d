// A ribbon handed to the offscreen backend whole draws the same pixels as its triangles, however
// many bands build its pieces.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/offscreen_backend.h"
#include "engine/render/ribbon_builder.h"

namespace render_test {
namespace {

using engine::Color;
using engine::RibbonPoint;

std::shared_ptr<engine::Texture> Checks() {
  engine::PixelBuffer pixels(8, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) pixels.Set(x, y, Color(x % 2, y % 2, 0.5f, (x + y) % 3 / 2.0f));
  }
  return engine::Texture::Create(std::move(pixels));
}

// Straight runs, sharp bends, a fold back and an upright run of one colour.
std::vector<RibbonPoint> Zigzag() {
  const Color kHead = Color::White().WithAlpha(0.9f);
  const Color kTail(0.2f, 0.6f, 1.0f, 0.2f);
  const float xs[] = {4, 30, 56, 60, 20, 70, 70, 70};
  const float ys[] = {10, 12, 40, 8, 30, 20, 34, 46};
  std::vector<RibbonPoint> points;
  for (int i = 0; i < 8; ++i) {
    Color c = i >= 5 ? kHead : Color::Lerp(kHead, kTail, i / 4.0f);
    points.push_back({{xs[i], ys[i]}, 2.0f + static_cast<float>(i % 3), c, i * 0.7f});
  }
  return points;
}

engine::PixelBuffer Draw(const engine::Texture* texture, bool whole, int bands) {
  std::string error;
  auto backend = engine::OffscreenBackend::Create(80, 56, error);
  EXPECT_TRUE(backend) << error;
  backend->SetBands(bands);
  std::vector<RibbonPoint> points = Zigzag();
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  backend->BeginFrame();
  backend->Clear(Color(0.2f, 0.3f, 0.1f));
  if (whole) {
    backend->DrawRibbon(texture, points, texture != nullptr, vertices, indices);
  } else {
    engine::RibbonBuilder::Build(points, texture != nullptr, vertices, indices);
    backend->DrawTriangles(texture, vertices, indices);
  }
  backend->EndFrame();
  return backend->ReadPixels();
}

TEST(RibbonDrawing, WholeRibbonLooksLikeItsTriangles) {
  auto checks = Checks();
  for (const engine::Texture* texture : {static_cast<const engine::Texture*>(nullptr),
                                         static_cast<const engine::Texture*>(checks.get())}) {
    engine::PixelBuffer triangles = Draw(texture, false, 1);
    for (int bands : {1, 3, 7, 56}) {
      engine::PixelBuffer whole = Draw(texture, true, bands);
      EXPECT_EQ(std::memcmp(whole.data(), triangles.data(), whole.pitch() * whole.height()), 0)
          << (texture ? "textured, " : "plain, ") << bands << " bands";
    }
  }
}

// A band is handed the pieces of a level ribbon whose edges lie right on rows' centres for each
// row they cover, the top one included, and not for the rows beyond.
TEST(RibbonDrawing, BandsGetThePiecesReachingTheirRowsCentres) {
  struct Count final : public engine::RibbonBuilder::Sink {
    int pieces = 0;
    void Piece(const engine::Vertex&, const engine::Vertex&, const engine::Vertex&,
               const engine::Vertex&) override {
      ++pieces;
    }
  };
  const RibbonPoint level[2] = {{{30, 70.5f}, 4, Color(1, 1, 1, 0.5f), 0},
                                {{90, 70.5f}, 4, Color(1, 1, 1, 0.2f), 0}};
  const struct {
    int row;
    int pieces;
  } cases[] = {{65, 0}, {66, 1}, {70, 1}, {73, 1}, {75, 0}};
  for (const auto& c : cases) {
    Count count;
    engine::RibbonBuilder::BuildRows(level, static_cast<float>(c.row),
                                     static_cast<float>(c.row + 1), count);
    EXPECT_EQ(count.pieces, c.pieces) << "row " << c.row;
  }
}

}  // namespace
}  // namespace render_test
