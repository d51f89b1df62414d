#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/render/render_component.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// Writes its letter into a shared log each time it advances.
class Logger : public engine::RenderComponent {
 public:
  std::string* log = nullptr;
  char letter = '?';
  void Advance(float, double) override { *log += letter; }
  void Draw(engine::Painter&, const engine::Camera&) override {}
};

TEST_F(RenderFixture, RenderersAdvanceInRegistrationOrderAsTheyLeaveAndReturn) {
  std::string log;
  Logger* made[4] = {};
  BuildWithCamera([&](engine::Scene& s) {
    for (int i = 0; i < 4; ++i) {
      made[i] = &s.CreateObject("logger").AddComponent<Logger>();
      made[i]->log = &log;
      made[i]->letter = static_cast<char>('a' + i);
    }
  });
  made[1]->SetEnabled(false);
  made[3]->SetEnabled(false);
  EXPECT_EQ(renderer.registeredCount(), 2u);
  Frames(1);
  made[3]->SetEnabled(true);
  made[1]->SetEnabled(true);
  made[0]->SetEnabled(false);
  scene.Destroy(made[2]->gameObject());
  Frames(1);
  // The destroyed one still advances in the frame that marks it.
  EXPECT_EQ(log, "accdb");
  log.clear();
  Frames(1);
  EXPECT_EQ(log, "db");
  EXPECT_EQ(renderer.registeredCount(), 2u);
}

}  // namespace
}  // namespace render_test
