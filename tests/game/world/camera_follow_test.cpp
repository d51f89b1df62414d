/*
 * Places a target and a camera by hand and compares the follower's bounds, goal and position with
 * worked values. BuildCamera makes the scene for most tests; getPlayer supplies the target on
 * request, and the two GameManager flags decide whether the camera follows at all. The last test
 * uses the same camera to check when a backdrop strip left behind is removed.
 */
#include "game/world/camera_follow.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/ui/gui_manager.h"
#include "game/world/background_chunk.h"
#include "game/world/camera_fit.h"
#include "support/game_fixture.h"

namespace {

class CameraFollowTest : public testing_support::GameFixture {
 protected:
  // A camera of the given pixel size that follows `target` while play is live.
  void BuildCamera(int width, int height, bool live = true) {
    BuildWithStore([=, this](engine::Scene& s) {
      engine::GameObject& cam = s.CreateObject("Main Camera");
      cam.AddComponent<engine::Camera>().SetPixelSize(width, height);
      cam.AddComponent<game::CameraFit>();
      follow = &cam.AddComponent<game::CameraFollow>();
      target = &s.CreateObject("ball");
      follow->getPlayer = [this] { return target; };
      s.CreateObject("GameManager").AddComponent<game::GameManager>();
      s.CreateObject("GuiManager").AddComponent<game::GuiManager>();
    });
    Frames(1);
    // Set after the first frame, since the manager's own start step can clear the flags.
    game::GameManager::instance()->flagEnabled = live;
    game::GameManager::instance()->flagReady = live;
  }
  float CamX() { return engine::Camera::Main(scene)->transform().position().x; }

  game::CameraFollow* follow = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(CameraFollowTest, ExtentsAndBoundsFollowTheScreenShape) {
  struct Case {
    int width, height;
    float horz, left;
  };
  // Half the height is fixed at 320, and half the width is 320 times the aspect ratio: 1920 / 1080
  // gives 568.889. The left bound is that half width minus 480, so 88.889 here, 0 at 960 by 640
  // and negative on the narrower 4:3 screen.
  for (Case c : {Case{1920, 1080, 568.889f, 88.889f}, Case{960, 640, 480, 0},
                 Case{1024, 768, 426.667f, -53.333f}}) {
    SCOPED_TRACE(c.width);
    BuildCamera(c.width, c.height);
    EXPECT_EQ(follow->camVertExtent(), 320);
    EXPECT_NEAR(follow->camHorzExtent(), c.horz, 1e-3);
    EXPECT_NEAR(follow->leftBound(), c.left, 1e-3);
    EXPECT_EQ(follow->bottomBound(), 0);
    EXPECT_EQ(follow->topBound(), 0);
    // Empties the scene so the next case finds only its own camera and managers.
    scene.DestroyAll();
  }
}

TEST_F(CameraFollowTest, GoalLeadsAtLeastEighteenUnitsAndKeepsYAtZero) {
  struct Case {
    float ahead, y;
    float goalAhead;
  };
  // The goal is the target's x unless that lies less than 18.75 ahead of the camera. A target 5
  // ahead or 50 behind therefore gives 18.75, so the camera never turns back, and a target at y
  // 200 leaves the goal's y at 0.
  for (Case c :
       {Case{5, 0, 18.75f}, Case{100, 0, 100}, Case{-50, 0, 18.75f}, Case{100, 200, 100}}) {
    SCOPED_TRACE(c.ahead);
    BuildCamera(960, 640);
    target->transform().setPosition({500, 0, 0});
    Frames(60);
    // Read before the frame, because the goal is worked out from where the camera stood before it
    // moved.
    float before = CamX();
    target->transform().setPosition({before + c.ahead, c.y, 0});
    Frames(1);
    EXPECT_NEAR(follow->goal().x, before + c.goalAhead, 1e-3);
    EXPECT_EQ(follow->goal().y, 0);
    EXPECT_EQ(engine::Camera::Main(scene)->transform().position().y, 0);
    scene.DestroyAll();
  }
}

TEST_F(CameraFollowTest, HoldsStillWithoutATargetOrOutsidePlay) {
  BuildCamera(960, 640, false);
  target->transform().setPosition({900, 0, 0});
  Frames(30);
  EXPECT_EQ(CamX(), 0);
  scene.DestroyAll();
  BuildCamera(960, 640);
  // With a target at the origin the goal would still lead by 18.75 and draw the camera on, so
  // staying at 0 shows that the null answer stops it.
  follow->getPlayer = [] { return nullptr; };
  Frames(30);
  EXPECT_EQ(CamX(), 0);
}

TEST_F(CameraFollowTest, StartPlacesTheCameraOnTheTargetWithinBounds) {
  Build([this](engine::Scene& s) {
    engine::GameObject& cam = s.CreateObject("Main Camera");
    cam.AddComponent<engine::Camera>().SetPixelSize(1920, 1080);
    // The follower is added before the fit, the reverse of BuildCamera, so the bounds must come
    // out right in this order too.
    follow = &cam.AddComponent<game::CameraFollow>();
    cam.AddComponent<game::CameraFit>();
    target = &s.CreateObject("ball");
    follow->getPlayer = [this] { return target; };
  });
  Frames(1);
  // The ball is at 0, left of the left bound of this wide screen, so the camera starts on the
  // bound instead.
  EXPECT_NEAR(CamX(), 88.889f, 1e-3);
}

TEST_F(CameraFollowTest, BackgroundStripGoesOnceFarBehindTheView) {
  BuildCamera(960, 640, false);
  engine::GameObject& strip = scene.CreateObject("strip");
  strip.transform().setPosition({1920, 0, 0});
  strip.AddComponent<game::BackgroundChunk>();
  auto* cam = engine::Camera::Main(scene);
  // Exactly 1640 past the strip's position, the last distance at which it is kept; half a unit
  // more removes it.
  cam->transform().setPosition({3560, 0, 0});
  Frames(1);
  EXPECT_FALSE(strip.isDestroyed());
  cam->transform().setPosition({3560.5f, 0, 0});
  Frames(1);
  // Looked up by name, because the strip reference is no longer valid once the object is gone.
  EXPECT_EQ(scene.Find("strip"), nullptr);
}

}  // namespace
