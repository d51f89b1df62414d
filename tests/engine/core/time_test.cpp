/*
 * Runs a scene through simulated seconds and frames and checks that delayed calls, coroutines and
 * physics callbacks advance with game time. Timed counts its own callbacks; each test gets one
 * from Make before any time passes, so the counters start at zero and can be compared with the
 * elapsed time.
 */
#include <gtest/gtest.h>

#include "support/scene_fixture.h"

namespace {

using engine::Component;

class Timed : public Component {
 public:
  int calls = 0;
  int physics = 0;
  int routineSteps = 0;
  void OnPhysics() override { ++physics; }
  void ScheduleShow() {
    Invoke("ShowContinue", 1.0f, [this] { ++calls; });
  }
  engine::Routine Counter() {
    for (;;) {
      ++routineSteps;
      co_await engine::WaitSeconds{0.5f};
    }
  }
};

class TimeTest : public testing_support::SceneFixture {
 protected:
  Timed& Make() {
    Build([](engine::Scene& s) { s.CreateObject("timed").AddComponent<Timed>(); });
    return *scene.FindObjectOfType<Timed>();
  }
};

TEST_F(TimeTest, DelayedCallRunsAfterItsDelayOfGameTime) {
  Timed& t = Make();
  t.ScheduleShow();
  Seconds(0.9f);
  EXPECT_EQ(t.calls, 0);
  Seconds(0.2f);
  EXPECT_EQ(t.calls, 1);
}

TEST_F(TimeTest, CancelByNameDropsThePendingCall) {
  Timed& t = Make();
  t.ScheduleShow();
  t.CancelInvoke("ShowContinue");
  Seconds(2);
  EXPECT_EQ(t.calls, 0);
}

TEST_F(TimeTest, PendingCallsAndRoutinesDieWithTheObject) {
  Timed& t = Make();
  t.ScheduleShow();
  t.StartRoutine(t.Counter());
  scene.Destroy(t.gameObject());
  Frames(1);
  EXPECT_EQ(scene.scheduler().pendingCalls(), 0u);
  EXPECT_EQ(scene.scheduler().runningRoutines(), 0u);
}

TEST_F(TimeTest, TimeScaleZeroHoldsCallsRoutinesAndPhysics) {
  Timed& t = Make();
  t.ScheduleShow();
  t.StartRoutine(t.Counter());
  // One frame runs first so that the call and the routine are already waiting when time stops; the
  // baselines then include the step the routine took on starting.
  Frames(1);
  int physics = t.physics;
  int steps = t.routineSteps;
  scene.clock().setTimeScale(0);
  Seconds(5);
  EXPECT_EQ(t.calls, 0);
  EXPECT_EQ(t.physics, physics);
  EXPECT_EQ(t.routineSteps, steps);
  scene.clock().setTimeScale(1);
  Seconds(1.1f);
  EXPECT_EQ(t.calls, 1);
  EXPECT_GT(t.routineSteps, steps);
}

TEST_F(TimeTest, PhysicsStepsFollowTheFixedRate) {
  Timed& t = Make();
  Seconds(1.0f);
  EXPECT_NEAR(t.physics, 50, 1);
}

TEST_F(TimeTest, RoutineRunsAtOnceThenEveryWait) {
  Timed& t = Make();
  t.StartRoutine(t.Counter());
  EXPECT_EQ(t.routineSteps, 1);
  // Steps fall at 0, 0.5 and 1.0 s, which makes 3. The extra 0.05 s leaves room for frame rounding
  // and stays well short of the fourth step at 1.5 s.
  Seconds(1.05f);
  EXPECT_EQ(t.routineSteps, 3);
}

}  // namespace
