/*
 * Follows one game manager at a time and adds its run to the session totals once another manager,
 * or none, takes its place.
 */
#include "app/report/run_tally.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace app {

void RunTally::Close() {
  if (started_) {
    ++runs_;
    if (score_ >= 1) ++goal_runs_;
    points_ += score_;
    travel_ += reach_;
  }
  started_ = false;
  reach_ = 0;
  score_ = 0;
}

void RunTally::OnFrameEnd(float /*realDelta*/) {
  game::GameManager* run = game::GameManager::instance();
  if (run_.get() != run) {
    Close();
    run_ = engine::Ref<game::GameManager>(run);
  }
  const engine::Camera* camera = engine::Camera::Main(scene_);
  // Without a camera, the last score and reach stand.
  if (!run || !camera) return;
  float x = camera->transform().position().x;
  if (!started_ && run->running()) {
    started_ = true;
    start_x_ = x;
  }
  if (!started_) return;
  score_ = run->score;
  // Keeps the farthest point, so a camera moving back takes nothing off.
  reach_ = std::max(reach_, x - start_x_);
}

}  // namespace app
