#pragma once
// A small scene for tests: fresh class-level values, fixed 1/60 s frames, injected taps.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene.h"
#include "engine/core/static_value.h"

namespace testing_support {

class SceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  SceneFixture() { engine::StaticValueRegistry::ResetAll(); }
  ~SceneFixture() override { engine::StaticValueRegistry::ResetAll(); }

  void Build(std::function<void(engine::Scene&)> builder) {
    scene.SetBuilder(std::move(builder));
    scene.Load();
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      scene.input().BeginFrame();
      scene.RunFrame(kFrame);
    }
  }
  void TapFrame() {
    scene.input().BeginFrame();
    scene.input().PointerPress({1, 1});
    scene.input().PointerRelease({1, 1});
    scene.RunFrame(kFrame);
  }
  // Runs frames until `seconds` of game time have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::Scene scene;
};

}  // namespace testing_support
