/*
 * Checks how a camera maps between screen pixels and world units, and which camera a scene treats
 * as its main one. The view is 640 units high at each tested size and widens with the aspect;
 * pixel (0, 0) is the top left corner and world y points up. The fixture supplies the scene and
 * its first camera, so a test may set an output size, build and then query. Camera::Main is asked
 * again after each change to the objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "render_fixture.h"

namespace render_test {
namespace {

struct AspectCase {
  int width;
  int height;
  // Half the view's width in world units, 320 * width / height: 1280x720 gives 320 * 16 / 9 =
  // 568.9.
  float halfWidth;
};

class CameraMapping : public RenderFixture, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(CameraMapping, ViewIs640HighAndAsWideAsTheAspect) {
  const AspectCase& c = GetParam();
  UseOutput(c.width, c.height);
  BuildWithCamera();
  // Placed off-centre so that a mapping that ignores the camera's position fails.
  camera->transform().setPosition({100, 0, -10});

  EXPECT_NEAR(camera->halfWidth(), c.halfWidth, 0.1f);
  engine::Vec2 topLeft = camera->ScreenToWorldPoint({0, 0});
  EXPECT_NEAR(topLeft.x, 100 - c.halfWidth, 0.1f);
  EXPECT_NEAR(topLeft.y, 320, 0.01f);
  engine::Vec2 bottomRight = camera->WorldToScreenPoint({100 + c.halfWidth, -320});
  EXPECT_NEAR(bottomRight.x, c.width, 0.05f);
  EXPECT_NEAR(bottomRight.y, c.height, 0.05f);
  engine::Vec2 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint({37.5f, -123}));
  EXPECT_NEAR(back.x, 37.5f, 1e-3f);
  EXPECT_NEAR(back.y, -123, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraMapping,
                         ::testing::Values(AspectCase{1280, 720, 568.9f},
                                           AspectCase{960, 640, 480.0f},
                                           AspectCase{800, 600, 426.7f}),
                         [](const ::testing::TestParamInfo<AspectCase>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // which a form like 1280x720 satisfies.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST_F(RenderFixture, CameraTakesTheOutputSizeWhenTheWindowChanges) {
  BuildWithCamera();
  EXPECT_EQ(camera->pixelWidth(), 960);
  UseOutput(1280, 720);
  Frames(1);
  EXPECT_EQ(camera->pixelWidth(), 1280);
  EXPECT_NEAR(camera->aspect(), 16.0f / 9.0f, 1e-5f);
}

// Notes which camera was the main one when its creation step ran.
class MainCameraProbe : public engine::Component {
 public:
  void OnCreate() override { seen = engine::Camera::Main(scene()); }
  engine::Camera* seen = nullptr;
};

TEST_F(RenderFixture, MainCameraIsTheFirstActiveOneInObjectOrder) {
  BuildWithCamera();
  EXPECT_EQ(engine::Camera::Main(scene), camera);
  camera->gameObject().SetActive(false);
  // With its only camera inactive the scene has no main one, so callers can get null.
  EXPECT_EQ(engine::Camera::Main(scene), nullptr);

  // A second camera is already the main one for a creation step that runs before its own.
  MainCameraProbe* probe = nullptr;
  engine::Camera* second = nullptr;
  const engine::Template& pair = scene.templates().Add("pair", [&](engine::GameObject& root) {
    probe = &root.AddComponent<MainCameraProbe>();
    second = &scene.CreateObject("second", &root).AddComponent<engine::Camera>();
  });
  scene.Instantiate(pair);
  EXPECT_EQ(probe->seen, second);
  EXPECT_EQ(engine::Camera::Main(scene), second);
  camera->gameObject().SetActive(true);
  // Object order decides, not which camera became active last.
  EXPECT_EQ(engine::Camera::Main(scene), camera);
  scene.Destroy(camera->gameObject());
  // A destroyed camera stops counting at once, before the next frame runs, and that frame changes
  // nothing more.
  EXPECT_EQ(engine::Camera::Main(scene), second);
  Frames(1);
  EXPECT_EQ(engine::Camera::Main(scene), second);
}

TEST(CameraWithoutRenderer, AssumesTheDesignSize) {
  engine::Scene scene;
  scene.SetBuilder([](engine::Scene& s) { s.CreateObject("cam").AddComponent<engine::Camera>(); });
  scene.Load();
  engine::Camera* camera = engine::Camera::Main(scene);
  ASSERT_NE(camera, nullptr);
  // With no renderer to give a size, the result equals that of a 960x640 output: 320 * 960 / 640 =
  // 480.
  EXPECT_FLOAT_EQ(camera->halfWidth(), 480);
}

}  // namespace
}  // namespace render_test
