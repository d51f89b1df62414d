// Big stretches kept with their texture: the kept copy draws what stretching draws, is made per
// size and per texture, and skips clear runs while blending translucent ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/offscreen_backend.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace render_test {
namespace {

using engine::Color;

// Bands of clear, opaque and translucent texels in both directions, with a gradient in them.
std::shared_ptr<engine::Texture> Banded(float green) {
  engine::PixelBuffer pixels(40, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      float alpha = (x / 10 + y / 10) % 3 == 0 ? 0.0f : (x / 10) % 2 ? 1.0f : 0.6f;
      pixels.Set(x, y, Color(x / 40.0f, green, y / 30.0f, alpha));
    }
  }
  return engine::Texture::Create(std::move(pixels));
}

struct Stretched {
  const char* name;
  engine::Vec2 at;
  engine::Vec2 size;
  Color tint;
};

// The picture after drawing the stretch `times` times, each over a fresh background.
engine::PixelBuffer Draw(const engine::Texture& texture, const Stretched& s, int times) {
  std::string error;
  auto backend = engine::OffscreenBackend::Create(500, 420, error);
  EXPECT_TRUE(backend) << error;
  for (int i = 0; i < times; ++i) {
    backend->Clear(Color(0.2f, 0.1f, 0.3f));
    backend->DrawQuad(&texture, engine::Painter::RectQuad(s.at, s.size, {0, 0}, 0), {0, 0, 1, 1},
                      s.tint);
  }
  return backend->ReadPixels();
}

bool Same(const engine::PixelBuffer& a, const engine::PixelBuffer& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.pitch()) * a.height()) == 0;
}

bool Kept(const engine::Texture& texture, int w, int h, bool flipX = false) {
  return texture.scaledCopies().Find({0, {0, 0, 40, 30}, w, h, flipX, false}) != nullptr;
}

class KeptStretch : public ::testing::TestWithParam<Stretched> {};

TEST_P(KeptStretch, DrawsExactlyWhatStretchingDraws) {
  const Stretched& s = GetParam();
  auto stretched = Banded(0.5f);
  auto kept = Banded(0.5f);
  engine::PixelBuffer want = Draw(*stretched, s, 1);
  EXPECT_FALSE(Kept(*stretched, 400, 300, s.size.x < 0));
  engine::PixelBuffer got = Draw(*kept, s, 3);
  EXPECT_TRUE(Kept(*kept, 400, 300, s.size.x < 0));
  EXPECT_TRUE(Same(want, got));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptStretch,
    ::testing::Values(Stretched{"Plain", {40, 50}, {400, 300}, Color::White()},
                      Stretched{"Mirrored", {450, 60}, {-400, 300}, Color::White()},
                      Stretched{"Tinted", {30, 40}, {400, 300}, Color(1, 0.5f, 1, 0.7f)},
                      Stretched{"CutByTheEdges", {-100, 200}, {400, 300}, Color::White()}),
    [](const auto& info) { return info.param.name; });

// One colour along each row, as a sky's gradient: opaque rows are filled, translucent ones and
// rows that are not of one colour yet stretched are blended.
std::shared_ptr<engine::Texture> Rows() {
  engine::PixelBuffer pixels(4, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 4; ++x) {
      float alpha = y >= 20 && y < 25 ? 0.5f : 1.0f;
      pixels.Set(x, y, Color(y / 30.0f, 0.4f, y < 10 && x == 3 ? 0.9f : 0.2f, alpha));
    }
  }
  return engine::Texture::Create(std::move(pixels));
}

class KeptRows : public ::testing::TestWithParam<Stretched> {};

TEST_P(KeptRows, DrawExactlyWhatStretchingDraws) {
  const Stretched& s = GetParam();
  auto kept = Rows();
  engine::PixelBuffer want = Draw(*Rows(), s, 1);
  EXPECT_TRUE(Same(want, Draw(*kept, s, 3)));
  EXPECT_TRUE(kept->scaledCopies().Find({0, {0, 0, 4, 30}, 400, 300, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptRows,
    ::testing::Values(Stretched{"Plain", {40, 50}, {400, 300}, Color::White()},
                      Stretched{"Tinted", {30, 40}, {400, 300}, Color(0.2f, 0.5f, 1, 1)},
                      Stretched{"SeeThrough", {30, 40}, {400, 300}, Color(1, 0.5f, 1, 0.7f)},
                      Stretched{"CutByTheEdges", {-100, 200}, {400, 300}, Color::White()}),
    [](const auto& info) { return info.param.name; });

TEST(KeptStretch, IsMadeAgainForANewSizeAndKeptPerTexture) {
  auto first = Banded(0.5f);
  auto second = Banded(0.9f);
  Stretched wide{"wide", {40, 50}, {400, 300}, Color::White()};
  Stretched tall{"tall", {60, 10}, {300, 400}, Color::White()};
  Draw(*first, wide, 3);
  EXPECT_TRUE(Same(Draw(*first, tall, 3), Draw(*Banded(0.5f), tall, 1)));
  EXPECT_TRUE(Kept(*first, 300, 400));
  EXPECT_TRUE(Same(Draw(*second, wide, 3), Draw(*Banded(0.9f), wide, 1)));
  EXPECT_FALSE(Same(Draw(*first, wide, 3), Draw(*second, wide, 3)));
}

// Sizes that change every frame are stretched each time and never kept.
TEST(KeptStretch, IsNotMadeForASizeAskedOnce) {
  auto texture = Banded(0.5f);
  std::string error;
  auto backend = engine::OffscreenBackend::Create(500, 420, error);
  ASSERT_TRUE(backend) << error;
  for (int w = 300; w < 310; ++w) {
    backend->DrawQuad(texture.get(), engine::Painter::RectQuad({0, 0}, {w * 1.0f, 300}, {0, 0}, 0),
                      {0, 0, 1, 1}, Color::White());
    EXPECT_FALSE(Kept(*texture, w, 300));
  }
}

}  // namespace
}  // namespace render_test
