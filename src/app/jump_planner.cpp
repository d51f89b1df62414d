/*
 * Decides whether to tap now by playing out each choice ahead of time. ShouldTap turns the leading
 * live balls into Flights, Score adds up their weighted Outcomes, and Trace steps one path until
 * Blocked ends it. The physics world is only queried, as it stands at the call, so hazards are
 * taken as still throughout the look ahead.
 */
#include "app/jump_planner.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "game/balls/hero.h"
#include "game/world/camera_follow.h"

namespace app {

namespace {
// Hazards move and turn, so they get a wider berth than the still rock.
constexpr float kHazardMargin = 10;
// A ball rolling on the floor touches it; only a deeper overlap means running into rock.
constexpr float kRockShrink = 0.85f;
constexpr float kPickupWorth = 0.01f;
constexpr float kLeaderWeight = 3;
// Later taps first and no tap before them all, so that a tie waits.
constexpr std::array<float, 6> kJumpDelays{0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
}  // namespace

JumpPlanner::JumpPlanner(engine::Scene& scene)
    : scene_(scene), physics_(engine::PhysicsWorld::Of(scene)) {
  const engine::LayerTable& layers = scene.layers();
  deadly_ = layers.Mask({"Spike", "Spikle", "Cross"});
  cave_ = layers.Mask({"Block"});
  pickups_ = layers.Mask({"Ticle", "Items"});
}

JumpPlanner::Flight JumpPlanner::FlightOf(const game::Hero& hero, float gravity) {
  const engine::Rigidbody2D& body = *hero.rb2d;
  Flight flight;
  flight.position = body.position();
  // A ball slower than its top speed is assumed to be back at it, so the path does not fall short
  // of what lies ahead.
  flight.velocity = {std::max(body.velocity().x, hero.maxSpeed), body.velocity().y};
  flight.radius = game::Hero::SIZE.x * 0.5f * hero.grow;
  flight.gravity = gravity * body.gravityScale();
  // Force over 1/60 s divided by mass: a force of 600 on mass 2 gives a speed of 5. A body without
  // mass gets 0 instead of a division by zero.
  flight.jumpSpeed = body.mass() > 0 ? hero.jumpForce / 60.0f / body.mass() : 0;
  return flight;
}

bool JumpPlanner::Blocked(engine::Vec2 at, float radius) const {
  if (physics_->OverlapCircle(at, radius + kHazardMargin, deadly_)) return true;
  if (physics_->OverlapCircle(at, radius * kRockShrink, cave_)) return true;
  const engine::Camera* camera = engine::Camera::Main(scene_);
  const game::CameraFollow* follow = game::CameraFollow::instance();
  if (!camera || !follow) return false;
  float fromMiddle = at.y - camera->transform().position().y;
  // The ball counts as lost once it is past the extent, above or below, by more than its radius.
  return std::abs(fromMiddle) > follow->camVertExtent() + radius;
}

JumpPlanner::Outcome JumpPlanner::Trace(const Flight& flight, float jumpAt) const {
  Outcome outcome;
  engine::Vec2 p = flight.position;
  float vy = flight.velocity.y;
  bool pending = jumpAt >= 0;
  const int samples = static_cast<int>(kHorizon / kSampleStep + 0.5f);
  for (int i = 0; i < samples; ++i) {
    float t = static_cast<float>(i) * kSampleStep;
    // A negative jumpAt means no tap. The small tolerance keeps rounding in t from pushing the
    // jump one sample late.
    if (pending && t >= jumpAt - 1e-4f) {
      vy = flight.jumpSpeed;
      pending = false;
    }
    p.x += flight.velocity.x * kSampleStep;
    p.y += vy * kSampleStep + 0.5f * flight.gravity * kSampleStep * kSampleStep;
    vy += flight.gravity * kSampleStep;
    if (Blocked(p, flight.radius)) return outcome;
    outcome.survived = t + kSampleStep;
    // Counts samples, not separate pickups: overlapping one for three samples adds 3, worth 0.03
    // in Score, so survival time weighs far more.
    if (physics_->OverlapCircle(p, flight.radius, pickups_)) ++outcome.pickups;
  }
  return outcome;
}

float JumpPlanner::Score(const std::vector<Flight>& flights, float jumpAt) const {
  float score = 0;
  for (std::size_t i = 0; i < flights.size(); ++i) {
    Outcome outcome = Trace(flights[i], jumpAt);
    float weight = i == 0 ? kLeaderWeight : 1;
    score += weight * (outcome.survived + kPickupWorth * static_cast<float>(outcome.pickups));
  }
  return score;
}

bool JumpPlanner::ShouldTap(const std::vector<game::Hero*>& heroes) const {
  if (!physics_) return false;
  std::vector<const game::Hero*> live;
  for (const game::Hero* hero : heroes) {
    if (!hero->isDead() && hero->rb2d) live.push_back(hero);
  }
  // Rightmost first; the stable sort keeps the list order between equals.
  std::stable_sort(live.begin(), live.end(), [](const game::Hero* a, const game::Hero* b) {
    return a->rb2d->position().x > b->rb2d->position().x;
  });
  if (live.size() > kBallsWatched) live.resize(kBallsWatched);
  if (live.empty()) return false;
  std::vector<Flight> flights;
  for (const game::Hero* hero : live) flights.push_back(FlightOf(*hero, physics_->gravity().y));
  // Not tapping is the baseline that a delay has to beat by more than the tolerance.
  float best = Score(flights, -1);
  float bestDelay = -1;
  for (float delay : kJumpDelays) {
    float score = Score(flights, delay);
    if (score > best + 1e-4f) {
      best = score;
      bestDelay = delay;
    }
  }
  // If delays 0.2 and 0 score alike, 0.2 was tried first and stays, so the answer is to wait. A
  // later call plans afresh from the new positions.
  return bestDelay == 0.0f;
}

}  // namespace app
