/*
 * Decides whether a tap now beats waiting by flying copies of the leading balls ahead in time.
 * ShouldTap has Prepare read the live balls, camera and clock into members, then runs two searches
 * that differ in whether moment 0 taps. Search recurses over the moments: Advance flies its own
 * copy of the balls through one, and Worth scores the sequence at the end. The searches only read
 * what Prepare filled in, so Prepare must succeed first.
 */
#include "app/bot/jump_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "game/balls/hero.h"
#include "game/world/camera_follow.h"

namespace app {

namespace {
constexpr float kHorizon = JumpPlanner::kSampleStep * JumpPlanner::kSamples;
constexpr float kSurviveWorth = 1;
constexpr float kClearWorth = 0.3f;
constexpr float kProgressWorth = 0.3f;
constexpr float kPickupWorth = 0.01f;
constexpr float kTapCost = 0.02f;
constexpr float kLeaderWeight = 1.5f;
constexpr float kTie = 0.05f;
constexpr float kNoRival = std::numeric_limits<float>::infinity();
}  // namespace

JumpPlanner::JumpPlanner(engine::Scene& scene)
    : scene_(scene), physics_(engine::PhysicsWorld::Of(scene)), hazards_(scene) {
  const engine::LayerTable& layers = scene.layers();
  world_.near = &near_;
  world_.hazards = &hazards_;
  world_.rock = layers.Mask({"Block"});
  world_.spikes = layers.Mask({"Spike"});
  world_.pickups = layers.Mask({"Ticle", "Items"});
}

// A tap read in the coming frame reaches the balls at the first physics step of the frame after;
// the bodies as read now stand at the last step, so the coming frame's own step comes first.
float JumpPlanner::TapDelay(const engine::GameClock& clock) {
  // With a 0.02 s step and 1/60 s frames, a frame from 0.05 to 0.0667 crosses the step at 0.06, so
  // the delay is 0.02; one from 0.04 to 0.0567 crosses none and gives 0. The 1e-6 keeps a time
  // that rounding left just under a multiple from counting as the step before.
  float step = clock.fixedDeltaTime();
  double now = clock.time();
  double next = now + clock.deltaTime();
  bool stepsFirst = std::floor(next / step + 1e-6) > std::floor(now / step + 1e-6);
  return stepsFirst ? step : 0;
}

bool JumpPlanner::Prepare(const std::vector<game::Hero*>& heroes) {
  std::vector<const game::Hero*> live;
  for (const game::Hero* hero : heroes) {
    if (!hero->isDead() && hero->rb2d) live.push_back(hero);
  }
  // Rightmost first; the stable sort keeps the list order between equals.
  std::stable_sort(live.begin(), live.end(), [](const game::Hero* a, const game::Hero* b) {
    return a->rb2d->position().x > b->rb2d->position().x;
  });
  // After the sort this drops the balls farthest back, so live.front() stays the leader and
  // live.back() is the last one watched.
  if (live.size() > kBallsWatched) live.resize(kBallsWatched);
  if (live.empty()) return false;
  const engine::Camera* camera = engine::Camera::Main(scene_);
  const game::CameraFollow* follow = game::CameraFollow::instance();
  if (camera) world_.viewY = camera->transform().position().y;
  if (follow) world_.viewHalf = follow->camVertExtent();
  start_.clear();
  start_x_.clear();
  float gravity = physics_->gravity().y;
  for (const game::Hero* hero : live) {
    start_.emplace_back(*hero, gravity);
    start_x_.push_back(start_.back().x());
  }
  tap_delay_ = TapDelay(scene_.clock());
  // The floor of 1 keeps progress_span_ above zero, since Worth divides by it.
  float speed = std::max(live.front()->maxSpeed, 1.0f);
  progress_span_ = speed * kHorizon;
  hazards_.Refresh(live.back()->rb2d->position().x, start_x_.front() + progress_span_, kHorizon);
  TakeNear(speed);
  return true;
}

// The flights run right at their speed cap over the view's height; anything asked beyond that
// the snapshot hands to the world.
void JumpPlanner::TakeNear(float speed) {
  float reach = 0;
  float left = start_x_.front();
  for (const BallFlight& flight : start_) {
    reach = std::max(reach, flight.radius() + BallFlight::kClearance + BallFlight::kSpikeMargin);
    left = std::min(left, flight.x());
  }
  engine::Vec2 low{left - reach, world_.viewY - world_.viewHalf - reach};
  engine::Vec2 high{start_x_.front() + speed * kHorizon + reach,
                    world_.viewY + world_.viewHalf + reach};
  near_.Take(*physics_, low, high, world_.rock | world_.spikes | world_.pickups);
}

void JumpPlanner::Advance(Flights& flights, int moment, bool tap) const {
  // Moment 8 covers samples 17 to 19; the last moment has no successor and runs from 35 to 37.
  int first = kMomentStarts[moment];
  int end = moment + 1 < kMoments ? kMomentStarts[moment + 1] : kSamples;
  for (int sample = first; sample < end; ++sample) {
    float t = static_cast<float>(sample + 1) * kSampleStep;
    float jumpAfter = tap && sample == first ? tap_delay_ : -1;
    for (BallFlight& flight : flights) flight.Step(world_, kSampleStep, t, jumpAfter);
  }
  // Noted once per moment, not per sample, which is why Worth divides clearSamples() by kMoments.
  for (BallFlight& flight : flights) flight.NoteClearance(world_);
}

float JumpPlanner::Worth(const Flights& flights, int taps) const {
  float worth = 0;
  for (std::size_t i = 0; i < flights.size(); ++i) {
    const BallFlight& f = flights[i];
    float ball = f.alive() / kHorizon + (f.dead() ? 0 : kSurviveWorth) +
                 kClearWorth * static_cast<float>(f.clearSamples()) / kMoments +
                 kProgressWorth * (f.x() - start_x_[i]) / progress_span_ +
                 kPickupWorth * static_cast<float>(f.pickups());
    worth += (i == 0 ? kLeaderWeight : 1) * ball;
  }
  for (int i = 0; i < taps; ++i) worth -= kTapCost;
  return worth;
}

bool JumpPlanner::Matches(float worth, float rival) {
  // Against kNoRival this is false for any finite worth, so such a search is never cut short.
  // Against a rival of 2.50 a worth of 2.46 matches, since 2.50 is not above 2.51.
  return !(rival > worth + kTie);
}

float JumpPlanner::Search(Flights flights, int moment, int spent, int tapsLeft, bool tap,
                          float rival) const {
  Advance(flights, moment, tap);
  if (tap) ++spent;
  // Once the leader is dead the later moments are not flown, so the balls behind it are scored as
  // they stand here.
  if (moment + 1 == kMoments || flights.front().dead()) return Worth(flights, spent);
  float best = Search(flights, moment + 1, spent, tapsLeft, false, rival);
  // Two taps a moment apart at least: a tap right after another only repeats it.
  if (tapsLeft > 0 && !tap && !Matches(best, rival)) {
    best = std::max(best, Search(std::move(flights), moment + 1, spent, tapsLeft - 1, true, rival));
  }
  return best;
}

bool JumpPlanner::ShouldTap(const std::vector<game::Hero*>& heroes) {
  if (!physics_ || !Prepare(heroes)) return false;
  // Tapping now already spends one of the kMaxTaps, leaving 1; waiting keeps both. The first
  // result is the bar for the second search, so it has to be found first and in full.
  float now = Search(start_, 0, 0, kMaxTaps - 1, true, kNoRival);
  float wait = Search(start_, 0, 0, kMaxTaps, false, now);
  return now > wait + kTie;
}

}  // namespace app
