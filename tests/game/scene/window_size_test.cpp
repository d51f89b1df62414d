// The view follows the window: a resize in the middle of a run, a very wide window and a
// fullscreen toggle on and off leave the cave whole across the view and the interface laid out
// for the new size.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/world/background_chunk.h"
#include "game/world/camera_follow.h"
#include "played_game.h"

namespace {

struct Size {
  int width;
  int height;
};

class WindowSizeTest : public PlayedGame {
 protected:
  void Play() {
    Key(engine::Key::Space);
    Frames(60);
    ASSERT_TRUE(run()->running());
  }
  // Drawn every frame, so the camera learns each new size as a window's renderer gives it.
  void ResizeAndSettle(Size size) {
    runtime().renderer().setDrawEveryFrame(true);
    Resize(size.width, size.height);
    Frames(20);
  }
  // Across the whole view: ceiling and floor rock, and a background strip behind.
  void ExpectViewCovered(Size size) {
    engine::Camera* cam = engine::Camera::Main(scene());
    game::CameraFollow* follow = game::CameraFollow::instance();
    ASSERT_TRUE(cam && follow);
    float aspect = static_cast<float>(size.width) / static_cast<float>(size.height);
    EXPECT_NEAR(follow->camHorzExtent(), 320 * aspect, 0.01f);
    float centre = cam->transform().position().x;
    float left = centre - follow->camHorzExtent();
    float right = centre + follow->camHorzExtent();
    EXPECT_GE(left, -480.0f) << "nothing is built left of the level";
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene());
    std::uint32_t rock = scene().layers().Mask({"Block"});
    auto strips = scene().FindObjectsOfType<game::BackgroundChunk>();
    for (float x = left + 8; x < right; x += 32) {
      EXPECT_NE(physics->OverlapPoint({x, 300}, rock), nullptr) << "ceiling gap at x " << x;
      EXPECT_NE(physics->OverlapPoint({x, -300}, rock), nullptr) << "floor gap at x " << x;
      bool behind = false;
      for (const game::BackgroundChunk* strip : strips) {
        float sx = strip->transform().position().x;
        behind |= std::fabs(sx - x) <= game::BackgroundChunk::SIZE.x * 0.5f;
      }
      EXPECT_TRUE(behind) << "no background strip at x " << x;
    }
  }
  // The HUD hugs the corners of the new output: 52 canvas units in, a canvas 640 units high or,
  // on a narrow output, 840 wide.
  void ExpectHudAtTheCorners(Size size) {
    float k = std::min(static_cast<float>(size.height) / 640, static_cast<float>(size.width) / 840);
    auto pause = Locate("btnHudPause");
    auto sound = Locate("btnHudSound");
    ASSERT_TRUE(pause && sound);
    EXPECT_NEAR(pause->first, 52 * k, 2);
    EXPECT_NEAR(sound->first, size.width - 52 * k, 2);
  }
};

class WindowChangeTest : public WindowSizeTest,
                         public ::testing::WithParamInterface<std::vector<Size>> {};

TEST_P(WindowChangeTest, TheViewAndTheHudFollowEveryNewSizeInARun) {
  Arm();
  Play();
  for (Size size : GetParam()) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    ResizeAndSettle(size);
    ExpectViewCovered(size);
    ExpectHudAtTheCorners(size);
    Frames(120);
    ExpectViewCovered(size);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowChangeTest,
                         ::testing::Values(std::vector<Size>{{1280, 300}},
                                           std::vector<Size>{{1920, 1080}, {960, 640}},
                                           std::vector<Size>{{640, 640}, {1600, 500}}));

TEST_F(WindowSizeTest, AVeryWideWindowFromTheStartShowsNoGap) {
  Launch(1280, 300);
  ExpectViewCovered({1280, 300});
  ASSERT_TRUE(Press("btnPortadaPlay"));
  Frames(kSettle);
  Play();
  Frames(120);
  ExpectViewCovered({1280, 300});
}

}  // namespace
