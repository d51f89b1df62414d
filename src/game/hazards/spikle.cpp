/*
 * Moves a spike ball along its track by its own clock and shrinks it once it is marked dead.
 * Creation derives the speed and track ends from path_size and the level; start then records the
 * origin, builds the track and places any powerup, so path_size and behav must be set beforehand.
 * Each frame runs Step, which handles death first, then the beat punch, the freeze and the
 * position.
 */
#include "game/hazards/spikle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/tween/transform_tweens.h"
#include "game/audio/beat_detection.h"
#include "game/hazards/spikle_path.h"
#include "game/hazards/time_manager.h"
#include "game/pickups/powerup_generator.h"
#include "game/world/block_chunk.h"

namespace game {

float Spikle::PingPong(float aValue, float aMin, float aMax) {
  float length = aMax - aMin;
  // An empty range would divide by zero below.
  if (length <= 0) return aMin;
  // Wraps the value into one round trip of twice the length. For -100 to 100, a value of 250 gives
  // t 250 and 200 - 50 - 100 = 50, on the way back.
  float t = aValue - std::floor(aValue / (2 * length)) * 2 * length;
  return length - std::abs(t - length) + aMin;
}

void Spikle::OnCreate() {
  circle_rad = path_size;
  // Level 30 gives 160; from level 50 the speed stays at 200.
  speed_ = std::min(100.0f + 2.0f * static_cast<float>(BlockChunk::LEVEL), 200.0f);
  left_right_path = {engine::Vec2{-path_size, 0}, engine::Vec2{path_size, 0}};
  up_down_path = {engine::Vec2{0, -path_size}, engine::Vec2{0, path_size}};
  cc = gameObject().GetComponent<engine::CircleCollider2D>();
}

void Spikle::OnStart() {
  // Must precede MakePath and Step, which both place things from this point.
  origin = transform().position();
  if (behav != SpikleBehav::Static) {
    MakePath();
    // Step has not moved the ball yet, so the powerup lands at the centre of the ring.
    if (behav == SpikleBehav::Circle) PlacePowerup();
  }
  Step();
}

void Spikle::OnFrame() {
  Step();
}

void Spikle::MakePath() {
  if (!spikle_path_pref) return;
  path_ = &scene().Instantiate(*spikle_path_pref, origin);
  // Parented beside the ball, not under it, so the track stays put while the ball moves.
  path_->transform().SetParent(transform().parent(), true);
  auto* track = path_->GetComponent<SpiklePath>();
  if (!track) return;
  track->behav = behav;
  track->circle_rad = circle_rad;
  if (behav == SpikleBehav::LeftRight) track->line_path = left_right_path;
  if (behav == SpikleBehav::UpDown) track->line_path = up_down_path;
}

void Spikle::PlacePowerup() {
  PowerupGenerator* generator = PowerupGenerator::instance();
  engine::GameObject* powerup = generator ? generator->GetPowerup() : nullptr;
  if (!powerup) return;
  powerup->transform().SetParent(transform().parent(), true);
  powerup->transform().setPosition(transform().position());
}

void Spikle::Step() {
  if (_isDead) {
    Die();
    return;
  }
  Throb();
  TimeManager* clock = TimeManager::instance();
  // The clock at 0 lets the first step through a freeze, so the ball is set on its track instead
  // of waiting at the origin.
  if (clock && clock->enemyTimeScale() == 0 && myTime != 0) return;
  myTime += scene().clock().deltaTime();
  Place();
}

// Throbbing follows the music even while hazards are frozen.
void Spikle::Throb() {
  // The punch scales the first child, which keeps it apart from the death tween on the root.
  if (BeatDetection::THEKICK != 2 || transform().childCount() == 0) return;
  engine::Transform& body = *transform().GetChild(0);
  auto& tweens = scene().Service<engine::TweenManager>();
  // A kick during a running punch is dropped, so punches do not pile up.
  if (tweens.IsPlaying(&body)) return;
  engine::PunchScale(tweens, body, {s, s, s}, d, v, e);
}

void Spikle::Place() {
  engine::Vec3 p = origin;
  switch (behav) {
    case SpikleBehav::Circle: {
      // The phase wraps at 360 although it is read in radians.
      float phase = std::fmod(myTime * speed_ / circle_rad, 360.0f);
      // Phase 0 is the top of the ring, and a growing phase runs clockwise.
      p.x += circle_rad * std::sin(phase);
      p.y += circle_rad * std::cos(phase);
      break;
    }
    case SpikleBehav::LeftRight:
      p.x += PingPong(myTime * speed_, left_right_path[0].x, left_right_path[1].x);
      break;
    case SpikleBehav::UpDown:
      p.y += PingPong(myTime * speed_, up_down_path[0].y, up_down_path[1].y);
      break;
    case SpikleBehav::Static:
      return;
  }
  transform().setPosition(p);
}

void Spikle::Die() {
  // Step calls this every frame after death; the flag keeps the tween from restarting.
  if (!flagDead) return;
  flagDead = false;
  // As a trigger the shrinking ball no longer pushes or blocks bodies.
  if (cc) cc->setIsTrigger(true);
  auto& tweens = scene().Service<engine::TweenManager>();
  engine::TweenScale(tweens, transform(), {0, 0, 0}, 0.3f).SetEase(engine::Ease::InCubic);
}

}  // namespace game
