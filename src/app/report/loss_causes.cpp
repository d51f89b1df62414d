/*
 * Compares the balls of each frame with those remembered from the frame before. A remembered ball
 * missing from the manager's list is a loss and gets a cause; a listed ball not remembered is a
 * split. The remembered list is then rebuilt with current positions for the next frame.
 */
#include "app/report/loss_causes.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/block_chunk.h"

namespace app {

LossCauses::LossCauses(engine::Scene& scene) : scene_(scene) {
  const engine::LayerTable& layers = scene.layers();
  spikle_ = layers.Mask({"Spikle"});
  cross_ = layers.Mask({"Cross"});
  spike_ = layers.Mask({"Spike"});
}

LossCauses::Cause LossCauses::Judge(const game::Hero& hero, engine::Vec2 before) const {
  engine::Vec2 at = hero.transform().position().xy();
  // Tested first, because after a throw whatever touches the ball at its new place did not cause
  // the loss.
  if ((at - before).Length() > kThrowDistance) return kBlackHole;
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene_);
  if (!physics) return kLaser;
  // Half the ball's size, scaled by its growth, plus the margin.
  float reach = game::Hero::SIZE.x * 0.5f * hero.grow + kTouchMargin;
  // The first match wins, so a ball touching both a spike ball and a spike counts as lost to the
  // spike ball.
  if (physics->OverlapCircle(at, reach, spikle_)) return kSpikeBall;
  if (physics->OverlapCircle(at, reach, cross_)) return kCross;
  if (physics->OverlapCircle(at, reach, spike_)) return kSpike;
  return kLaser;
}

void LossCauses::CountSplits(const std::vector<game::Hero*>& heroes) {
  known_.clear();
  for (const Watched& w : watched_) {
    if (const game::Hero* hero = w.hero.get()) known_.push_back(hero);
  }
  // std::less gives unrelated pointers a total order, which the sort and the binary search must
  // share.
  std::sort(known_.begin(), known_.end(), std::less<>());
  for (const game::Hero* hero : heroes) {
    if (!std::binary_search(known_.begin(), known_.end(), hero, std::less<>())) ++splits_;
  }
}

void LossCauses::OnFrameEnd(float /*realDelta*/) {
  game::HeroManager* manager = game::HeroManager::instance();
  if (manager_.get() != manager) {
    // A new scene: its first ball is no split, and balls of the old one were not lost in play.
    manager_ = engine::Ref<game::HeroManager>(manager);
    watched_.clear();
  } else if (manager) {
    const std::vector<game::Hero*>& heroes = manager->heroes();
    CountSplits(heroes);
    current_.assign(heroes.begin(), heroes.end());
    std::sort(current_.begin(), current_.end(), std::less<>());
    for (const Watched& w : watched_) {
      game::Hero* hero = w.hero.get();
      // A null reference means the ball object is gone, so there is nothing left to judge.
      if (!hero) {
        ++lost_[kFellBehind];
      } else if (!std::binary_search(current_.begin(), current_.end(), hero, std::less<>())) {
        ++lost_[Judge(*hero, w.position)];
      }
    }
  }
  // Rebuilt even after a manager change, so the new scene's first balls are known by the next
  // frame.
  watched_.clear();
  if (!manager) return;
  for (game::Hero* hero : manager->heroes()) {
    watched_.push_back({engine::Ref<game::Hero>(hero), hero->transform().position().xy()});
  }
}

}  // namespace app
