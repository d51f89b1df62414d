#include "game/flow/game_world.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/balls/hero.h"
#include "game/flow/goal_line.h"
#include "game/scene/ball_objects.h"
#include "game/scene/ticle_objects.h"
#include "game/world/block_chunk.h"
#include "support/cave_fixture.h"

namespace {

class GameWorldTest : public testing_support::CaveFixture {
 protected:
  game::GameWorld& world() { return *game::GameWorld::instance(); }
};

TEST_F(GameWorldTest, ChunksAndStripsAreMadeAtTheirThresholds) {
  struct Case {
    int width, height;
    float chunk1, chunk2, strip2;
  };
  for (Case c : {Case{960, 640, 760, 2680, 1720}, Case{1920, 1080, 671.11f, 2591.11f, 1808.89f}}) {
    SCOPED_TRACE(c.width);
    BuildCave(c.width, c.height);
    Live();
    MoveCamera(c.chunk1 - 0.5f);
    Frames(1);
    EXPECT_EQ(world().iChunk, 0);
    EXPECT_EQ(world().iBack, 1);  // strip 1 comes with the first live frame
    MoveCamera(c.chunk1 + 0.5f);
    Frames(1);
    EXPECT_EQ(world().iChunk, 1);
    MoveCamera(c.strip2 + 0.5f);
    Frames(1);
    EXPECT_EQ(world().iBack, 2);
    MoveCamera(c.chunk2 + 0.5f);
    Frames(1);
    EXPECT_EQ(world().iChunk, 2);
    scene.DestroyAll();
  }
}

// Outside play only a view reaching past what is built (a window wider than the opening) gets
// more, and only up to its own right edge, without the look-ahead.
TEST_F(GameWorldTest, OutsideLivePlayOnlyWhatTheViewShowsIsBuilt) {
  BuildCave();
  MoveCamera(470);  // the view's right edge at 950: inside the opening and the first strip
  Frames(3);
  EXPECT_EQ(world().iChunk, 0);
  EXPECT_EQ(world().iBack, 0);
  MoveCamera(900);  // right edge 1380: past the first strip, within the opening
  Frames(3);
  EXPECT_EQ(world().iChunk, 0);
  EXPECT_EQ(world().iBack, 1);
  MoveCamera(2900);  // right edge 3380: past the opening and chunk 1 (to 3360)
  Frames(5);
  EXPECT_EQ(world().iChunk, 2);
  EXPECT_EQ(world().iBack, 2);
}

TEST_F(GameWorldTest, ACameraJumpMakesOneChunkPerFrame) {
  BuildCave();
  Live();
  MoveCamera(10000);
  for (int frame = 1; frame <= 4; ++frame) {
    Frames(1);
    EXPECT_EQ(world().iChunk, frame);
  }
  auto chunks = scene.FindObjectsOfType<game::BlockChunk>();
  ASSERT_FALSE(chunks.empty());
  EXPECT_EQ(chunks.back()->transform().position().x, 1920 * 4 - 480);
}

TEST_F(GameWorldTest, ThreeBallsOnOneLineScoreThree) {
  BuildCave(960, 640, [](engine::Scene& s) {
    s.CreateObject("txtHudScore").AddComponent<engine::Text>().text = "0";
    game::TicleObjects::Build(s);
    game::BallObjects::Build(s);
  });
  engine::GameObject& line = scene.Instantiate(*scene.templates().Find("GoalLine"), {300, 0, 0});
  auto* hud = scene.Find("txtHudScore")->GetComponent<engine::Text>();
  for (int i = 0; i < 3; ++i) {
    auto* ball = scene.Instantiate(*scene.templates().Find("Hero")).GetComponent<game::Hero>();
    ball->OnTriggerEntry(line);
    ball->OnTriggerEntry(line);  // one line scores once per ball
  }
  EXPECT_EQ(game::GameManager::instance()->score, 3);
  EXPECT_EQ(hud->text, "3");
}

TEST_F(GameWorldTest, GoalMarksStayUniqueAcrossRuns) {
  BuildCave(960, 640, &game::TicleObjects::Build);
  auto make = [this] {
    const engine::Template* goal = scene.templates().Find("GoalLine");
    return scene.Instantiate(*goal).GetComponent<game::GoalLine>()->mark;
  };
  int first = make();
  int second = make();
  scene.RequestReload();
  Frames(1);
  int afterReload = make();
  EXPECT_EQ(second, first + 1);
  EXPECT_GT(afterReload, second);
}

TEST_F(GameWorldTest, AGoalLineGoesOnceItsRightEdgeLeavesTheView) {
  BuildCave(960, 640, &game::TicleObjects::Build);
  engine::Ref<engine::GameObject> line(
      &scene.Instantiate(*scene.templates().Find("GoalLine"), {0, 0, 0}));
  MoveCamera(505);
  Frames(1);
  ASSERT_TRUE(line);
  EXPECT_FALSE(line->isDestroyed());
  MoveCamera(505.5f);
  Frames(1);
  EXPECT_FALSE(line);  // removed from the scene at the end of that frame
}

}  // namespace
