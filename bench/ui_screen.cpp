// A screen of 200 interface elements on a 960 × 640 offscreen picture: 60 buttons (an image
// each, with a text label), 60 icons and 20 texts straight on the panels. Layout alone, a hit
// test, and a whole frame (layout, pointer routing, drawing) with unchanged texts.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/surface_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using engine::Color;
using engine::Vec2;

engine::RectTransform& Rect(engine::Scene& s, engine::GameObject& parent, Vec2 at, Vec2 size) {
  auto& rect = s.CreateObject("element", &parent).AddComponent<engine::RectTransform>();
  rect.sizeDelta = size;
  rect.setAnchoredPosition(at);
  return rect;
}

void BuildScreen(engine::Scene& s) {
  s.CreateObject("Main Camera").AddComponent<engine::Camera>();
  engine::PixelBuffer pixels(48, 48);
  engine::PixelPainter::FillCircle(pixels, {24, 24}, 22, Color(1, 0.8f, 0.2f));
  engine::Sprite icon(engine::Texture::Create(std::move(pixels)));
  engine::GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  // Four panels of 35 rows each holding a button with a label, an icon or a text.
  int made = 0;
  for (int p = 0; p < 4; ++p) {
    engine::RectTransform& panel = Rect(s, canvas, {-360.0f + 240 * p, 0}, {230, 620});
    panel.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.9f;
    for (int row = 0; row < 35 && made < 140; ++row, ++made) {
      Vec2 at{0, 300.0f - 17.5f * row};
      if (made % 7 == 6) {
        auto& text = Rect(s, panel.gameObject(), at, {220, 16}).gameObject();
        text.AddComponent<engine::Text>().text = "Score " + std::to_string(made);
        continue;
      }
      if (made % 2 == 1) {
        auto& image = Rect(s, panel.gameObject(), at, {16, 16}).gameObject();
        image.AddComponent<engine::Image>().sprite = icon;
        continue;
      }
      auto& button = Rect(s, panel.gameObject(), at, {200, 16}).gameObject();
      button.AddComponent<engine::Image>().color = Color(0.2f, 0.4f, 0.9f);
      button.AddComponent<engine::Button>();
      auto& label = Rect(s, button, {0, 0}, {200, 16}).gameObject().AddComponent<engine::Text>();
      label.text = "btn-" + std::to_string(made);
      label.fontSize = 14;
      label.alignment = engine::TextAnchor::MiddleCenter;
    }
  }
}

struct Screen {
  Screen() {
    std::string error;
    renderer.SetBackend(engine::SurfaceBackend::Create(960, 640, error));
    scene.AddService(renderer);
    scene.AddHook(renderer);
    scene.AddService(ui);
    scene.AddHook(ui);
    scene.SetBuilder(BuildScreen);
    scene.Load();
    scene.RunFrame(1.0f / 60);
  }
  ~Screen() { scene.DestroyAll(); }

  engine::Scene scene;
  engine::Renderer renderer{scene};
  engine::UiSystem ui{scene, renderer};
};

void BM_UiLayout(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) screen.ui.Layout();
  state.counters["elements"] = static_cast<double>(screen.ui.layout().elements().size());
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
  Screen screen;
  screen.ui.Layout();
  float x = -400;
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.ui.layout().Raycast({x, -300}));
    x = x > 400 ? -400 : x + 7;
  }
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

// The whole frame with the pointer held over the screen; texts come from the cache.
void BM_UiFrame(benchmark::State& state) {
  Screen screen;
  screen.scene.input().PointerMove({300, 200});
  for (auto _ : state) {
    screen.scene.input().BeginFrame();
    screen.scene.RunFrame(1.0f / 60);
  }
  state.counters["cachedTexts"] =
      static_cast<double>(screen.renderer.painter()->textCache().size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// The world's clear and present alone, to read the interface's share of a frame.
void BM_EmptyFrame(benchmark::State& state) {
  engine::Scene scene;
  engine::Renderer renderer{scene};
  std::string error;
  renderer.SetBackend(engine::SurfaceBackend::Create(960, 640, error));
  scene.AddHook(renderer);
  scene.SetBuilder(
      [](engine::Scene& s) { s.CreateObject("Main Camera").AddComponent<engine::Camera>(); });
  scene.Load();
  for (auto _ : state) scene.RunFrame(1.0f / 60);
  scene.DestroyAll();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
