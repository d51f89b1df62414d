// What a texture's pixels let the SDL backend skip: blending for opaque ones, sampling for
// textures whose rows are each one colour (filled as coloured bands) and, in large textures,
// drawing of clear parts and sampling of flat ones. Each shows the picture a plain copy shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/row_gradient.h"
#include "engine/render/sdl/surface_backend.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cells.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::PixelBuffer;
using engine::Quad;
using engine::Texture;
using engine::TextureCells;
using engine::Vec2;

// `rows` tall, each row from black to white down the texture.
PixelBuffer Ramp(int width, int rows) {
  PixelBuffer pixels(width, rows);
  for (int y = 0; y < rows; ++y) {
    float v = static_cast<float>(y) / static_cast<float>(rows - 1);
    for (int x = 0; x < width; ++x) pixels.Set(x, y, {v, v, v, 1});
  }
  return pixels;
}

TEST(TexturePixelsTest, TellOpaqueAndFlatRows) {
  PixelBuffer seeThrough(4, 4, Color::White());
  seeThrough.Set(2, 3, Color(1, 1, 1, 0.5f));
  PixelBuffer ragged = Ramp(4, 4);
  ragged.Set(3, 1, Color(1, 0, 0));
  struct Case {
    const char* what;
    PixelBuffer pixels;
    bool opaque;
    bool rowsFlat;
  } cases[] = {
      {"one colour", PixelBuffer(4, 4, Color::White()), true, true},
      {"a vertical ramp", Ramp(4, 8), true, true},
      {"a pixel see-through", seeThrough, false, false},
      {"a row of two colours", ragged, true, false},
  };
  for (Case& c : cases) {
    Texture texture(std::move(c.pixels));
    EXPECT_EQ(texture.opaque(), c.opaque) << c.what;
    EXPECT_EQ(texture.rowsFlat(), c.rowsFlat) << c.what;
  }
}

TEST(RowGradientTest, BlendsBetweenRowCentresAndHoldsPastTheEnds) {
  Texture ramp(Ramp(1, 4));
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  Quad quad{Vec2{-50, 0}, {150, 0}, {150, 40}, {-50, 40}};
  // Row centres fall on whole pixels at this height, as upright bands' edges are put.
  engine::RowGradient::Build(ramp, quad, {0, 0, 1, 1}, Color::White(), 0, 100, vertices, indices);
  // Both ends and the four row centres, 5, 15, 25 and 35 pixels down.
  ASSERT_EQ(vertices.size(), 12u);
  EXPECT_EQ(indices.size(), 30u);
  const float down[6] = {0, 5, 15, 25, 35, 40};
  const float grey[6] = {0, 0, 1 / 3.0f, 2 / 3.0f, 1, 1};
  for (int row = 0; row < 6; ++row) {
    for (int side = 0; side < 2; ++side) {
      const engine::Vertex& v = vertices[2 * row + side];
      EXPECT_FLOAT_EQ(v.position.y, down[row]) << row;
      EXPECT_FLOAT_EQ(v.position.x, side == 0 ? 0 : 100) << "cut to the columns given";
      EXPECT_NEAR(v.color.r, grey[row], 0.01f) << row;
    }
  }
}

TEST(RowGradientTest, BandsLeaveNoGapOnThePicture) {
  std::string error;
  auto backend = engine::SurfaceBackend::Create(40, 120, error);
  ASSERT_TRUE(backend) << error;
  backend->Clear(Color(1, 0, 0));
  auto ramp = Texture::Create(Ramp(4, 64));
  backend->DrawQuad(ramp.get(), {Vec2{-9000, 3.3f}, {9000, 3.3f}, {9000, 113.7f}, {-9000, 113.7f}},
                    {0, 0, 1, 1}, Color(0, 1, 1));
  PixelBuffer picture = backend->ReadPixels();
  for (int y = 4; y < 113; ++y) EXPECT_LT(picture.Get(20, y).r, 0.01f) << "row " << y;
  EXPECT_GT(picture.Get(20, 112).g, picture.Get(20, 4).g + 0.9f) << "dark at the top, lit below";
}

TEST(TextureCellsTest, LeavesOutClearPartsAndFillsFlatOnes) {
  // Clear on the left half, flat red at the top right, a ramp at the bottom right.
  PixelBuffer pixels(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 128; x < 256; ++x) {
      float v = static_cast<float>(x % 7) / 6;
      pixels.Set(x, y, y < 128 ? Color(1, 0, 0) : Color(v, v, v));
    }
  }
  TextureCells cells = TextureCells::Of(pixels);
  long flat = 0;
  long mixed = 0;
  for (const TextureCells::Piece& p : cells.pieces()) {
    (p.kind == TextureCells::Kind::Flat ? flat : mixed) += static_cast<long>(p.w) * p.h;
  }
  // The ring of texels around a cell must agree too, so the cells along each border mix: the
  // clear column next to the right half, the red's first column and its last row.
  EXPECT_EQ(flat, 112L * 112);
  EXPECT_EQ(flat + mixed, 144L * 256);
  EXPECT_FLOAT_EQ(cells.drawnShare(), 144.0f / 256);
  EXPECT_LE(cells.pieces().size(), 6u) << "runs join into rectangles";
  EXPECT_TRUE(TextureCells::Of(PixelBuffer(64, 64)).empty()) << "small textures stay whole";
}

TEST(TextureCellsTest, DrawnInPiecesShowsWhatTheWholeCopyShows) {
  PixelBuffer pixels(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      float v = static_cast<float>((x * 3 + y) % 11) / 10;
      if (x >= 96) pixels.Set(x, y, x < 200 ? Color(0, 0.5f, 1, 0.5f) : Color(v, 1 - v, 0));
    }
  }
  auto texture = Texture::Create(pixels);
  ASSERT_FALSE(texture->cells().empty());
  std::string error;
  auto pieces = engine::SurfaceBackend::Create(512, 256, error);
  auto whole = engine::SurfaceBackend::Create(512, 256, error);
  ASSERT_TRUE(pieces && whole) << error;
  Quad mirrored{Vec2{512, 0}, {0, 0}, {0, 256}, {512, 256}};
  // Nearly the same texels, with no part clear or flat, so they are drawn as one copy.
  PixelBuffer again = pixels;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      Color c = pixels.Get(x, y);
      float nudge = (x + y) % 2 ? 1 / 255.0f : 0.0f;
      again.Set(x, y, {std::min(c.r + nudge, 1.0f), c.g, c.b, std::max(c.a, nudge)});
    }
  }
  auto plain = Texture::Create(again);
  ASSERT_TRUE(plain->cells().empty());
  for (auto* backend : {pieces.get(), whole.get()}) backend->Clear(Color(0.2f, 0.1f, 0.3f));
  pieces->DrawQuad(texture.get(), mirrored, {0, 0, 1, 1}, Color(1, 1, 1, 0.8f));
  whole->DrawQuad(plain.get(), mirrored, {0, 0, 1, 1}, Color(1, 1, 1, 0.8f));
  PixelBuffer a = pieces->ReadPixels();
  PixelBuffer b = whole->ReadPixels();
  int differ = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 500; ++x) differ += !Near(a.Get(x, y), b.Get(x, y), 0.03f);
  }
  EXPECT_LE(differ, 512 * 256 / 100);
}

}  // namespace
}  // namespace render_test
