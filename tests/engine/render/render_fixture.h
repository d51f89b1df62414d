#pragma once
// A scene with a renderer drawing to an offscreen picture, a camera at the origin over a black
// background, and helpers to make flat sprites and read pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/pixel_buffer.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/surface_backend.h"
#include "engine/render/sprite.h"
#include "support/scene_fixture.h"

namespace render_test {

class RenderFixture : public testing_support::SceneFixture {
 protected:
  void SetUp() override { UseOutput(960, 640); }

  void UseOutput(int width, int height) {
    std::string error;
    auto backend = engine::SurfaceBackend::Create(width, height, error);
    ASSERT_TRUE(backend) << error;
    renderer.SetBackend(std::move(backend));
  }

  // Builds the scene with a camera first, then whatever `more` adds.
  void BuildWithCamera(std::function<void(engine::Scene&)> more = {}) {
    scene.AddService(renderer);
    scene.AddHook(renderer);
    Build([this, more](engine::Scene& s) {
      camera = &s.CreateObject("Main Camera").AddComponent<engine::Camera>();
      camera->backgroundColor = engine::Color::Black();
      if (more) more(s);
    });
  }

  static engine::Sprite Flat(int width, int height, engine::Color color = engine::Color::White()) {
    return engine::Sprite(engine::Texture::Create(engine::PixelBuffer(width, height, color)));
  }

  engine::Color PixelAt(float x, float y) {
    return picture.Get(static_cast<int>(x), static_cast<int>(y));
  }
  void Draw() {
    Frames(1);
    picture = renderer.ReadPixels();
  }

  engine::Renderer renderer{scene};
  engine::Camera* camera = nullptr;
  engine::PixelBuffer picture;
};

// Counts runs of bright pixels along a row.
inline int BrightRuns(const engine::PixelBuffer& picture, int y, int x0, int x1) {
  int runs = 0;
  bool inside = false;
  for (int x = x0; x < x1; ++x) {
    bool bright = picture.Get(x, y).r > 0.5f;
    if (bright && !inside) ++runs;
    inside = bright;
  }
  return runs;
}

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.02f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

}  // namespace render_test
