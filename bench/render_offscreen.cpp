// Offscreen drawing of one 960 × 640 frame with the software renderer: 500 sprites (the
// arguments say how many are turned and how many tinted; 20 are bricks with RepeatX 6),
// 20 textured lines and 5 trails. Fifty fading trails alone, as a busy run's balls leave them.
// The backdrop alone: a sky stretched over the whole view and
// two strips of rock stretched twice over, scrolling by a fraction of a pixel each frame. Then
// the PNG encoding of a captured frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sdl/surface_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace {

using engine::Color;

// Builds fixed-seed scenes on a 960 by 640 software surface and times drawing them. Bench holds
// the mixed scene of sprites, lines and trails: its constructor sets the backend, registers the
// renderer, loads the scene, then moves the trails through simulated frames so they have length
// before timing starts. The trail benchmark repeats that order with its own scene. The backdrop
// benchmark skips scenes and sends quads straight to the backend, and the screenshot benchmark
// draws one Bench frame, reads it back and times only the encoding.
std::shared_ptr<engine::Texture> Ball() {
  engine::PixelBuffer pixels(64, 64);
  engine::PixelPainter::FillCircle(pixels, {32, 32}, 30, Color(1, 0.8f, 0.2f));
  return engine::Texture::Create(std::move(pixels));
}

std::shared_ptr<engine::Texture> Rock() {
  engine::PixelBuffer pixels(64, 64, Color(0.3f, 0.25f, 0.2f));
  // The fixed seed keeps the noise the same in each call, though every call makes a separate
  // texture.
  engine::Random random(7);
  engine::PixelPainter::Noise(pixels, random, 0.1f);
  return engine::Texture::Create(std::move(pixels));
}

void BuildScene(engine::Scene& s, int turned, int tinted) {
  s.CreateObject("Main Camera").AddComponent<engine::Camera>();
  engine::Sprite ball(Ball());
  engine::Sprite rock(Rock());
  engine::Random random(3);
  for (int i = 0; i < 500; ++i) {
    auto& sr = s.CreateObject("sprite").AddComponent<engine::SpriteRenderer>();
    // Every 25th sprite is a brick, 20 of the 500, and this test wins over turning and tinting.
    // With turned 100 and tinted 160, indices 0 to 99 hold 4 bricks and 96 turned sprites, and 100
    // to 259 hold 7 bricks and 153 tinted ones.
    bool brick = i % 25 == 0;
    sr.sprite = brick ? rock : ball;
    sr.transform().setPosition({random.Range(-480.0f, 480.0f), random.Range(-320.0f, 320.0f)});
    if (brick) {
      sr.transform().setLocalScale({6, 1, 1});
      sr.material().SetFloat("RepeatX", 6);
    } else if (i < turned) {
      sr.transform().setLocalRotation(random.Range(0.0f, 360.0f));
    } else if (i < turned + tinted) {
      sr.color = Color(random.Value(), random.Value(), 1, 0.8f);
    }
    // Orders cycle through 0 to 3, so sprites created one after another land in different sorting
    // layers, and balls and bricks mix within them.
    sr.sortingOrder = i % 4;
  }
  for (int i = 0; i < 20; ++i) {
    auto& line = s.CreateObject("track").AddComponent<engine::LineRenderer>();
    std::vector<engine::Vec3> points;
    for (int k = 0; k <= 12; ++k) {
      // Thirteen points 60 apart run from x -400 to 320, with every odd point raised by 10, so the
      // line bends at each inner point. The 20 lines start 30 apart, from y -300 to 270.
      points.push_back({-400.0f + k * 60, -300.0f + i * 30 + (k % 2) * 10, 0});
    }
    line.SetPositions(points);
    line.startWidth = line.endWidth = 6;
    // Rock() is called for each line, so the 20 lines have 20 textures of their own instead of
    // sharing one.
    line.material().setMainTexture(Rock());
    line.material().setMainTextureScale({20, 1});
  }
}

// The scene must stay declared before the renderer, which is constructed from it. The trails
// vector holds plain pointers to components created in the scene and owns nothing. The builder
// captures this, so a Bench must stay at one address while its scene may still run the builder.
struct Bench {
  engine::Scene scene;
  engine::Renderer renderer{scene};
  std::vector<engine::TrailRenderer*> trails;

  Bench(int turned, int tinted) {
    std::string error;
    renderer.SetBackend(engine::SurfaceBackend::Create(960, 640, error));
    scene.AddService(renderer);
    scene.AddHook(renderer);
    renderer.setDrawEveryFrame(false);
    scene.SetBuilder([this, turned, tinted](engine::Scene& s) {
      BuildScene(s, turned, tinted);
      for (int i = 0; i < 5; ++i) {
        auto& trail = s.CreateObject("hero").AddComponent<engine::TrailRenderer>();
        // Longer than the 0.5 s of movement below, so the earliest points are still within the
        // trail's time when drawing is measured.
        trail.time = 0.6f;
        trail.startWidth = 54;
        trail.material().setColor(Color(1, 0.2f, 0.2f));
        trails.push_back(&trail);
      }
    });
    // Loading comes after SetBuilder and before the movement loop, which relies on the builder
    // having filled trails.
    scene.Load();
    // Half a second of movement leaves each trail about 30 points long.
    for (int f = 0; f < 30; ++f) {
      for (std::size_t i = 0; i < trails.size(); ++i) {
        // Each frame moves a trail 15 to the right, and the f % 7 term lifts it in steps of 8 up
        // to 48 before dropping back, so the ribbon has sharp bends as well as straight runs.
        trails[i]->transform().setPosition({-300.0f + f * 15, -200.0f + i * 100 + (f % 7) * 8});
      }
      scene.RunFrame(1.0f / 60.0f);
    }
  }
};

void BM_DrawFrame(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // No frame is run between draws, so every iteration draws the scene as the constructor left it.
  for (auto _ : state) bench.renderer.DrawFrame();
  state.counters["renderers"] = static_cast<double>(bench.renderer.registeredCount());
}
BENCHMARK(BM_DrawFrame)
    ->ArgNames({"turned", "tinted"})
    ->Args({0, 0})
    ->Args({25, 25})
    ->Args({100, 160})
    ->Unit(benchmark::kMillisecond);

// Ribbons 24 pixels wide fading from 0.8 to clear along 0.3 s of points 4 pixels apart.
void BM_DrawTrails(benchmark::State& state) {
  engine::Scene scene;
  engine::Renderer renderer{scene};
  std::string error;
  renderer.SetBackend(engine::SurfaceBackend::Create(960, 640, error));
  scene.AddService(renderer);
  scene.AddHook(renderer);
  renderer.setDrawEveryFrame(false);
  std::vector<engine::TrailRenderer*> trails;
  scene.SetBuilder([&trails](engine::Scene& s) {
    s.CreateObject("Main Camera").AddComponent<engine::Camera>();
    for (int i = 0; i < 50; ++i) {
      auto& trail = s.CreateObject("ball").AddComponent<engine::TrailRenderer>();
      trail.time = 0.3f;
      trail.startWidth = 24;
      trail.minVertexDistance = 4;
      trail.startColor = Color::White().WithAlpha(0.8f);
      trail.endColor = Color::White().WithAlpha(0);
      trails.push_back(&trail);
    }
  });
  scene.Load();
  // Forty frames are about 0.67 s, more than twice the 0.3 s trail time, so the trails have
  // reached their steady length before timing.
  for (int f = 0; f < 40; ++f) {
    for (std::size_t i = 0; i < trails.size(); ++i) {
      // The step of 6 per frame is above minVertexDistance, so every frame's movement is long
      // enough for a new point. Start positions repeat every ten trails, 40 apart.
      float x = -400.0f + f * 6 + static_cast<float>(i % 10) * 40;
      trails[i]->transform().setPosition({x, -250.0f + i * 10 + (f % 9) * 3});
    }
    scene.RunFrame(1.0f / 60.0f);
  }
  for (auto _ : state) renderer.DrawFrame();
}
BENCHMARK(BM_DrawTrails)->Unit(benchmark::kMillisecond);

// Rock along the top and bottom fifth, clear between but for a few faint glows.
std::shared_ptr<engine::Texture> Strip() {
  engine::PixelBuffer pixels(960, 320);
  engine::Random random(11);
  for (int x = 0; x < 960; ++x) {
    // The rock edge waves around row 50 by less than 15 rows either way, and the inner loop
    // mirrors the same depth at the opposite side through 319 - y.
    int edge = 50 + static_cast<int>(15 * std::sin(x * 0.02f));
    for (int y = 0; y < edge; ++y) {
      pixels.Set(x, y, Color(0.2f, 0.2f, 0.3f));
      pixels.Set(x, 319 - y, Color(0.25f, 0.2f, 0.3f));
    }
  }
  for (int k = 0; k < 8; ++k) {
    engine::PixelPainter::FillCircle(pixels, {random.Range(0.0f, 960.0f), 160}, 6,
                                     Color(1, 1, 0.6f, 0.3f));
  }
  return engine::Texture::Create(std::move(pixels));
}

void BM_DrawBackdrop(benchmark::State& state) {
  std::string error;
  auto backend = engine::SurfaceBackend::Create(960, 640, error);
  engine::PixelBuffer skyPixels(4, 64, Color(0.6f, 0.6f, 0.6f));
  auto sky = engine::Texture::Create(std::move(skyPixels));
  auto strip = Strip();
  float scroll = 0;
  for (auto _ : state) {
    backend->Clear(Color::Black());
    // The quad spans x -320 to 1280 and y -32 to 672, past every edge of the 960 by 640 picture,
    // so part of it is clipped.
    backend->DrawQuad(sky.get(), engine::Painter::RectQuad({-320, -32}, {1600, 704}, {0, 0}, 0),
                      {0, 0, 1, 1}, Color(0.16f, 0.4f, 0.5f));
    // The second copy starts where the first ends, 1920 further on. At scroll 1900.8 the first
    // covers x up to 19.2 and the second takes over from there, so the view stays filled.
    for (float x : {-scroll, 1920 - scroll}) {
      backend->DrawQuad(strip.get(), engine::Painter::RectQuad({x, 0}, {1920, 640}, {0, 0}, 0),
                        {0, 0, 1, 1}, Color::White());
    }
    // Scroll grows by 3.3 until it reaches 1900 or more, then restarts at 0, which keeps it below
    // the strip width of 1920.
    scroll = scroll < 1900 ? scroll + 3.3f : 0;
  }
}
BENCHMARK(BM_DrawBackdrop)->Unit(benchmark::kMillisecond);

void BM_EncodeScreenshot(benchmark::State& state) {
  Bench bench(25, 25);
  // One frame has to be drawn before ReadPixels, so the encoder gets a real picture and not an
  // empty surface.
  bench.renderer.DrawFrame();
  engine::PixelBuffer pixels = bench.renderer.ReadPixels();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ScreenCapture::EncodePng(pixels));
}
BENCHMARK(BM_EncodeScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
