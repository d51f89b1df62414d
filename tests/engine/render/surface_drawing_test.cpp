// Drawing calls on a picture in memory through SDL's software renderer: coverage of turned
// quads, tints and blending on every path, clipping, shared triangle edges and meeting edges.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/sdl/surface_backend.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Quad;
using engine::Vec2;
using engine::Vertex;

// Most shapes below are centred on (100, 80), the middle of this surface.
constexpr int kWidth = 200;
constexpr int kHeight = 160;

std::shared_ptr<engine::Texture> Solid(int w, int h, Color color) {
  return engine::Texture::Create(engine::PixelBuffer(w, h, color));
}

// 32 × 32 with four coloured quarters, so a turned or mirrored copy shows its orientation.
std::shared_ptr<engine::Texture> Quarters() {
  engine::PixelBuffer pixels(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      bool right = x >= 16;
      bool bottom = y >= 16;
      // The half transparent blue quarter comes out as 0.5 blue over black, so it also shows that
      // the texture's alpha is respected.
      pixels.Set(x, y,
                 bottom ? (right ? Color(1, 1, 1) : Color(0, 0, 1, 0.5f))
                        : (right ? Color(0, 1, 0) : Color(1, 0, 0)));
    }
  }
  return engine::Texture::Create(std::move(pixels));
}

// Draws straight on a backend, without scene or camera: coordinates are pixels with y pointing
// down. Every test starts from an opaque black picture.
class SurfaceDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend = engine::SurfaceBackend::Create(kWidth, kHeight, error);
    // A failed creation ends the setup here, before the null pointer is used.
    ASSERT_TRUE(backend) << error;
    backend->Clear(Color::Black());
  }
  // Reads the whole picture back for a single pixel, so loops over many pixels take one copy
  // first, as Lit does.
  Color At(int x, int y) { return backend->ReadPixels().Get(x, y); }
  int Lit(float threshold = 0.5f) {
    engine::PixelBuffer picture = backend->ReadPixels();
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      // Each comparison adds 0 or 1. Red alone is tested, which is enough for white shapes on
      // black.
      for (int x = 0; x < kWidth; ++x) count += picture.Get(x, y).r > threshold;
    }
    return count;
  }

  std::unique_ptr<engine::SurfaceBackend> backend;
};

TEST_F(SurfaceDrawing, TurnedQuadCoversItsAreaAndNothingOutside) {
  Quad q = engine::Painter::RectQuad({100, 80}, {60, 40}, {0.5f, 0.5f}, 30);
  backend->DrawQuad(Solid(8, 8, Color::White()).get(), q, {0, 0, 1, 1}, Color::White());
  // Turning keeps the area, 60 × 40 = 2400 pixels; 2 percent, or 48 pixels, is left for rounding
  // along the slanted edges.
  EXPECT_NEAR(Lit(), 60 * 40, 60 * 40 * 0.02);
  EXPECT_TRUE(Near(At(100, 80), Color::White()));
  // Just past each corner, away from the centre.
  for (Vec2 corner : q) {
    // Three pixels outwards along the diagonal. Cutting the coordinates to whole pixels shifts
    // them by less than one, so the probe stays outside.
    Vec2 out = corner + (corner - Vec2{100, 80}).Normalized() * 3;
    EXPECT_TRUE(Near(At(static_cast<int>(out.x), static_cast<int>(out.y)), Color::Black()));
  }
}

TEST_F(SurfaceDrawing, TurnedQuadKeepsTheTexturesOrientation) {
  // A quarter turn counter-clockwise: the top-left (red) quarter ends at the bottom-left.
  Quad q = engine::Painter::RectQuad({100, 80}, {64, 64}, {0.5f, 0.5f}, 90);
  backend->DrawQuad(Quarters().get(), q, {0, 0, 1, 1}, Color::White());
  // The probes sit 16 pixels from the centre both ways, in the middle of each quarter. Red moves
  // from (84, 64) to (84, 96), and the other three follow round the same way.
  EXPECT_TRUE(Near(At(84, 96), Color(1, 0, 0)));
  EXPECT_TRUE(Near(At(84, 64), Color(0, 1, 0)));
  EXPECT_TRUE(Near(At(116, 64), Color(1, 1, 1)));
  EXPECT_TRUE(Near(At(116, 96), Color(0, 0, 0.5f)));
}

// A size and angle chosen to lead to one way of drawing the quad; a negative width mirrors it.
struct PathCase {
  const char* name;
  Vec2 size;
  float degrees;
};

class TintAndBlend : public SurfaceDrawing, public ::testing::WithParamInterface<PathCase> {};

// One-to-one copies, stretches and turned quads tint and blend alike: the texel times the tint,
// over what is there by the product's alpha.
TEST_P(TintAndBlend, MultiplyTheTexelAndBlendOverTheBackground) {
  const PathCase& c = GetParam();
  backend->Clear(Color(1, 0, 0));
  Quad q = engine::Painter::RectQuad({100, 80}, c.size, {0.5f, 0.5f}, c.degrees);
  // The tint halves the alpha of 0.8 to 0.4. Red becomes 0.5 × 0.4 + 1 × 0.6 = 0.8 and green 1 ×
  // 0.4 = 0.4.
  backend->DrawQuad(Solid(32, 32, Color(0.5f, 1, 1, 0.8f)).get(), q, {0, 0, 1, 1},
                    Color(1, 1, 0, 0.5f));
  // Source (0.5, 1, 0) at alpha 0.4 over red.
  EXPECT_TRUE(Near(At(100, 80), Color(0.8f, 0.4f, 0))) << c.name;
  // Far outside even the largest quad, so the background must be untouched.
  EXPECT_TRUE(Near(At(2, 2), Color(1, 0, 0))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Paths, TintAndBlend,
                         ::testing::Values(PathCase{"OneToOne", {32, 32}, 0},
                                           PathCase{"Stretched", {70, 50}, 0},
                                           PathCase{"Mirrored", {-32, 32}, 0},
                                           PathCase{"Turned", {40, 40}, 25}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SurfaceDrawing, TrianglesInterpolateTheirVertexColours) {
  const Vertex v[3] = {{{20, 20}, Color(1, 0, 0), {}},
                       {{180, 20}, Color(0, 1, 0), {}},
                       {{20, 140}, Color(0, 0, 1), {}}};
  const int indices[3] = {0, 1, 2};
  backend->DrawTriangles(nullptr, v, indices);
  EXPECT_TRUE(Near(At(22, 22), Color(1, 0, 0), 0.05f));
  // Halfway along the top edge red and green have equal shares and blue almost none; the next
  // probe does the same for red and blue on the left edge.
  EXPECT_TRUE(Near(At(100, 21), Color(0.5f, 0.5f, 0), 0.05f));
  EXPECT_TRUE(Near(At(21, 80), Color(0.5f, 0, 0.5f), 0.05f));
  // Beyond the slanted edge: 130/160 + 100/120 is about 1.65, and inside the triangle that sum is
  // at most 1.
  EXPECT_TRUE(Near(At(150, 120), Color::Black()));
}

TEST_F(SurfaceDrawing, SharedEdgesAreBlendedOnce) {
  // A turned translucent square as two triangles of different colours, so no quad shortcut.
  Quad q = engine::Painter::RectQuad({100, 80}, {90, 90}, {0.5f, 0.5f}, 17);
  Color a(1, 1, 1, 0.5f);
  Color b(1, 1, 0.99f, 0.5f);
  // Both colours have full red, so red is 0.5 on either side of the shared diagonal. A pixel
  // blended twice would reach 0.75, and one left out would stay 0.
  const Vertex v[4] = {{q[0], a, {}}, {q[1], b, {}}, {q[2], a, {}}, {q[3], b, {}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  backend->DrawTriangles(nullptr, v, indices);
  engine::PixelBuffer picture = backend->ReadPixels();
  int wrong = 0;
  // This 60 × 60 window lies wholly inside the turned square and holds part of the diagonal, so
  // the outer edges can't add wrong pixels.
  for (int y = 50; y < 110; ++y) {
    for (int x = 70; x < 130; ++x) wrong += std::abs(picture.Get(x, y).r - 0.5f) > 0.02f;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(SurfaceDrawing, DrawingStopsAtTheSurfaceEdgesAndTheClip) {
  auto white = Solid(16, 16, Color::White());
  // Centred on the four corners of the surface, so about three quarters of each quad hangs
  // outside. Straight and turned quads are both tried.
  for (Vec2 at : {Vec2{0, 0}, Vec2{kWidth, 0}, Vec2{0, kHeight}, Vec2{kWidth, kHeight}}) {
    backend->DrawQuad(white.get(), engine::Painter::RectQuad(at, {40, 40}, {0.5f, 0.5f}, 0),
                      {0, 0, 1, 1}, Color::White());
    backend->DrawQuad(white.get(), engine::Painter::RectQuad(at, {40, 40}, {0.5f, 0.5f}, 40),
                      {0, 0, 1, 1}, Color::White());
  }
  EXPECT_TRUE(Near(At(0, 0), Color::White()));
  EXPECT_TRUE(Near(At(kWidth - 1, kHeight - 1), Color::White()));
  // The quads reach at most about 28 pixels from their corners, so the middle must still be black.
  EXPECT_TRUE(Near(At(100, 80), Color::Black()));

  // Covers x 90 to 109 and y 70 to 89; the right and bottom limits themselves are outside.
  backend->SetClip(engine::ScreenRect{90, 70, 20, 20});
  backend->DrawQuad(white.get(), engine::Painter::RectQuad({100, 80}, {60, 60}, {0.5f, 0.5f}, 10),
                    {0, 0, 1, 1}, Color::White());
  // Without the clip this would cover both pixels that are expected to be black below, so fills
  // are tested along with the turned quad.
  backend->FillRect({60, 60, 80, 40}, Color::White());
  backend->SetClip(std::nullopt);
  EXPECT_TRUE(Near(At(90, 70), Color::White()));
  EXPECT_TRUE(Near(At(109, 89), Color::White()));
  EXPECT_TRUE(Near(At(89, 80), Color::Black()));
  EXPECT_TRUE(Near(At(100, 90), Color::Black()));
}

// Neighbours that meet between pixel centres, translucent so an overlap would show: each pixel
// is covered once, and the picture stays opaque.
TEST_F(SurfaceDrawing, NeighboursMeetWithoutGapOrOverlap) {
  auto grey = Solid(8, 8, Color(1, 1, 1, 0.5f));
  // Each copy ends where the next begins: 10.6 + 19.8 = 30.4, then 50.2, then 70. Pixel 30 has its
  // centre at 30.5 and so belongs to the second copy alone.
  for (float x : {10.6f, 30.4f, 50.2f}) {
    backend->DrawQuad(grey.get(), engine::Painter::RectQuad({x, 20.6f}, {19.8f, 30}, {0, 0}, 0),
                      {0, 0, 1, 1}, Color::White());
  }
  backend->FillRect({10.6f, 60.6f, 19.8f, 10}, Color(1, 1, 1, 0.5f));
  backend->FillRect({30.4f, 60.6f, 19.8f, 10}, Color(1, 1, 1, 0.5f));
  engine::PixelBuffer picture = backend->ReadPixels();
  for (int x = 11; x < 70; ++x) {
    // Blended once over black gives 0.5; an overlap would give 0.75 and a gap 0.
    EXPECT_TRUE(Near(picture.Get(x, 30), Color(0.5f, 0.5f, 0.5f))) << "copy at " << x;
    // Half alpha over an opaque pixel must stay fully opaque: 0.5 + 1 × 0.5 = 1.
    EXPECT_NEAR(picture.Get(x, 30).a, 1, 1e-6) << x;
  }
  for (int x = 11; x < 50; ++x) {
    EXPECT_TRUE(Near(picture.Get(x, 65), Color(0.5f, 0.5f, 0.5f))) << "fill at " << x;
  }
  // The centre of pixel 10, at 10.5, lies just before the first copy, and pixel 70 starts where
  // the last one ends.
  EXPECT_TRUE(Near(picture.Get(10, 30), Color::Black()));
  EXPECT_TRUE(Near(picture.Get(70, 30), Color::Black()));
}

TEST_F(RenderFixture, RepeatXRepeatsAcrossATurnedBrick) {
  BuildWithCamera([](engine::Scene& s) {
    engine::PixelBuffer pixels(64, 64, Color::Black());
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 32; ++x) pixels.Set(x, y, Color::White());
    }
    auto& brick = s.CreateObject("brick").AddComponent<engine::SpriteRenderer>();
    brick.sprite = engine::Sprite(engine::Texture::Create(std::move(pixels)));
    brick.transform().setLocalScale({4, 1, 1});
    brick.transform().setLocalRotation(90);
    brick.material().SetFloat("RepeatX", 4);
  });
  Draw();
  int runs = 0;
  bool inside = false;
  // The quarter turn puts the 256 pixel length upright, from y 192 to 448, so the scan goes down
  // the column and starts and ends on the background.
  for (int y = 320 - 140; y < 320 + 140; ++y) {
    bool bright = picture.Get(480, y).r > 0.5f;
    // Counts a run at its first bright pixel only, when the pixel before was dark.
    runs += bright && !inside;
    inside = bright;
  }
  EXPECT_EQ(runs, 4);
}

}  // namespace
}  // namespace render_test
