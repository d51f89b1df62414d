// A recorded frame drawn in bands: the same pixels whatever the number of bands, and nothing
// drawn until the frame ends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/offscreen_backend.h"
#include "engine/render/painter.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vertex;

std::shared_ptr<engine::Texture> Pattern(int w, int h) {
  engine::PixelBuffer pixels(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixels.Set(x, y,
                 Color(x % 7 / 7.0f, y % 5 / 5.0f, (x + y) % 3 / 3.0f, (x / 4 + y) % 4 / 3.0f));
    }
  }
  return engine::Texture::Create(std::move(pixels));
}

// Every kind of call, with a clip across band edges and partly through the frame. The threads
// start on the first calls while the rest, the big stretch's kept copy among them, is made.
void DrawFrame(engine::OffscreenBackend& b, const engine::Texture& big,
               const engine::Texture& small) {
  b.BeginFrame();
  b.Clear(Color(0.1f, 0.2f, 0.3f));
  for (int i = 0; i < 300; ++i) {
    b.FillRect({i * 7 % 190 + 0.3f, i * 13 % 150 + 0.6f, 9, 11},
               Color(i % 3 / 2.0f, 0.5f, 1, 0.3f));
  }
  b.DrawQuad(&big, engine::Painter::RectQuad({-30.3f, 10.6f}, {420, 300}, {0, 0}, 0), {0, 0, 1, 1},
             Color(1, 0.8f, 0.9f));
  b.FillRect({15.5f, 20.2f, 90, 70}, Color(1, 1, 0, 0.4f));
  b.DrawQuad(&small, engine::Painter::RectQuad({40, 100}, {32, 32}, {0, 0}, 0), {0, 0, 1, 1},
             Color::White());
  b.DrawQuad(&small, engine::Painter::RectQuad({110.4f, 57.7f}, {-71, 53}, {0.5f, 0.5f}, 0),
             {0, 0, 1, 1}, Color(1, 0.5f, 1, 0.7f));
  b.DrawQuad(&small, engine::Painter::RectQuad({150, 110}, {50, 50}, {0.5f, 0.5f}, 33),
             {0, 0, 1, 1}, Color(0.5f, 1, 1));
  b.SetClip(engine::ScreenRect{20.5f, 33, 150, 97.5f});
  b.DrawQuad(nullptr, engine::Painter::RectQuad({90, 80}, {120, 60}, {0.5f, 0.5f}, 21), {},
             Color(0, 1, 0, 0.5f));
  const Vertex v[4] = {{{12, 130}, Color(1, 0, 0), {0, 0}},
                       {{190, 24}, Color(0, 1, 0, 0.6f), {1, 0}},
                       {{195, 155}, Color(0, 0, 1), {1, 1}},
                       {{10, 150}, Color(1, 1, 1, 0), {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  b.DrawTriangles(nullptr, v, indices);
  // A fading ribbon across many bands, built by each band in its rows.
  std::vector<engine::RibbonPoint> ribbon;
  for (int i = 0; i < 12; ++i) {
    ribbon.push_back({{15.0f + i * 14, 40.0f + (i % 3) * 30 + i * 4},
                      9.0f - i * 0.6f,
                      Color(1, 0.5f, 0.2f, 0.9f - i * 0.07f),
                      0});
  }
  std::vector<Vertex> kept;
  std::vector<int> keptIndices;
  b.DrawRibbon(nullptr, ribbon, false, kept, keptIndices);
  b.SetClip(std::nullopt);
  b.DrawTriangles(&small, v, indices);
  // A ribbon piece, drawn in one walk.
  const Vertex piece[4] = {{{30, 20}, Color(1, 1, 1, 0.8f), {}},
                           {{60, 25}, Color(1, 1, 1, 0.3f), {}},
                           {{55, 140}, Color(1, 1, 1, 0.3f), {}},
                           {{25, 135}, Color(1, 1, 1, 0.8f), {}}};
  b.DrawTriangles(nullptr, piece, indices);
  b.EndFrame();
}

TEST(BandedFrame, EveryBandCountDrawsTheSamePixels) {
  auto big = Pattern(42, 30);
  auto small = Pattern(32, 32);
  auto picture = [&](int bands) {
    std::string error;
    auto backend = engine::OffscreenBackend::Create(200, 160, error);
    EXPECT_TRUE(backend) << error;
    backend->SetBands(bands);
    // The third frame draws the big stretch from the copy its texture keeps.
    for (int frame = 0; frame < 3; ++frame) DrawFrame(*backend, *big, *small);
    return backend->ReadPixels();
  };
  engine::PixelBuffer one = picture(1);
  for (int bands : {2, 7, 160}) {
    engine::PixelBuffer many = picture(bands);
    EXPECT_EQ(std::memcmp(one.data(), many.data(), static_cast<std::size_t>(one.pitch()) * 160), 0)
        << bands << " bands";
  }
}

// A few small calls are held back until more come or the frame ends (a wide one goes to the
// threads at once).
TEST(BandedFrame, NothingIsDrawnUntilTheFrameEnds) {
  std::string error;
  auto backend = engine::OffscreenBackend::Create(40, 30, error);
  ASSERT_TRUE(backend) << error;
  backend->Clear(Color::Black());
  backend->BeginFrame();
  backend->FillRect({0, 0, 10, 4}, Color::White());
  EXPECT_EQ(backend->ReadPixels().Get(5, 2).r, 0);
  backend->EndFrame();
  EXPECT_EQ(backend->ReadPixels().Get(5, 2).r, 1);
}

// An opaque layer over the whole picture drops what came before it, but only without a clip:
// under one, what lies outside the clip stays.
TEST(BandedFrame, AnOpaqueLayerOverThePictureHidesOnlyWhatItCovers) {
  engine::PixelBuffer solid(40, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) solid.Set(x, y, Color(0, 0, 1));
  }
  auto layer = engine::Texture::Create(std::move(solid));
  for (bool clipped : {false, true}) {
    std::string error;
    auto backend = engine::OffscreenBackend::Create(40, 30, error);
    ASSERT_TRUE(backend) << error;
    backend->BeginFrame();
    backend->Clear(Color(1, 0, 0));
    if (clipped) backend->SetClip(engine::ScreenRect{10, 0, 30, 30});
    backend->DrawQuad(layer.get(), engine::Painter::RectQuad({0, 0}, {40, 30}, {0, 0}, 0),
                      {0, 0, 1, 1}, Color::White());
    backend->FillRect({20, 10, 5, 5}, Color(0, 1, 0));
    backend->EndFrame();
    engine::PixelBuffer picture = backend->ReadPixels();
    EXPECT_EQ(picture.Get(5, 5).r, clipped ? 1 : 0) << clipped;
    EXPECT_EQ(picture.Get(15, 5).b, 1) << clipped;
    EXPECT_EQ(picture.Get(22, 12).g, 1) << clipped;
  }
}

}  // namespace
}  // namespace render_test
