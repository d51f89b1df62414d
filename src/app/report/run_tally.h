#pragma once
// Counts, for the headless summary, the runs finished over a session (the run still going at the
// end is left out): how many, how many scored at least one goal line, the points they made and
// the camera travel they covered.
#include "engine/core/frame_hook.h"
#include "engine/core/ref.h"
#include "game/flow/game_manager.h"

namespace engine {
class Scene;
}

namespace app {

class RunTally : public engine::FrameHook {
 public:
  explicit RunTally(engine::Scene& scene) : scene_(scene) {}
  void OnFrameEnd(float realDelta) override;
  int runs() const { return runs_; }
  int goalRuns() const { return goal_runs_; }
  long points() const { return points_; }
  double travel() const { return travel_; }

 private:
  void Close();

  engine::Scene& scene_;
  engine::Ref<game::GameManager> run_;
  bool started_ = false;
  float start_x_ = 0;
  float reach_ = 0;
  int score_ = 0;
  int runs_ = 0;
  int goal_runs_ = 0;
  long points_ = 0;
  double travel_ = 0;
};

}  // namespace app
