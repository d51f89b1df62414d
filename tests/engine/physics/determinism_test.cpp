#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// The physics fixture used as a plain object, so one test can run the same scene twice.
class Replay : public PhysicsFixture {
 public:
  void TestBody() override {}
  // Bouncing balls in an open box; every pose after two seconds.
  std::vector<float> Run() {
    world.setGravity({0, -640});
    Wall("floor", {0, -300}, {900, 40});
    Wall("left", {-450, 0}, {40, 640});
    Wall("right", {450, 0}, {40, 640});
    std::vector<GameObject*> balls;
    for (int i = 0; i < 30; ++i) {
      GameObject& ball = Ball("ball" + std::to_string(i), {-300.0f + 20 * i, 40.0f * (i % 5)}, 17);
      Body(ball).setVelocity({400.0f - 25 * i, 0});
      ball.GetComponent<engine::CircleCollider2D>()->setBounciness(0.6f);
      balls.push_back(&ball);
    }
    Steps(100);
    std::vector<float> poses;
    for (GameObject* ball : balls) {
      poses.push_back(Position(*ball).x);
      poses.push_back(Position(*ball).y);
      poses.push_back(ball->transform().rotation());
    }
    return poses;
  }
};

TEST(Determinism, SameInputsSameResults) {
  std::vector<float> first, second;
  {
    Replay run;
    first = run.Run();
  }
  {
    Replay run;
    second = run.Run();
  }
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

}  // namespace
}  // namespace physics_test
