#include "app/bot/ball_flight.h"

#include <cmath>

#include "app/bot/hazard_forecast.h"
#include "engine/physics/overlap_snapshot.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/balls/hero.h"

namespace app {

BallFlight::BallFlight(const game::Hero& hero, float gravity) {
  const engine::Rigidbody2D& body = *hero.rb2d;
  position_ = body.position();
  vx_ = hero.maxSpeed;
  vy_ = body.velocity().y;
  radius_ = game::Hero::SIZE.x * 0.5f * hero.grow;
  gravity_ = gravity * body.gravityScale();
  jumpSpeed_ = body.mass() > 0 ? hero.jumpForce / 60.0f / body.mass() : 0;
}

bool BallFlight::Rock(const World& world, engine::Vec2 at) const {
  return world.near->Circle(at, radius_ * kRockShrink, world.rock);
}

void BallFlight::Step(const World& world, float dt, float t, float jumpAfter) {
  if (dead_) return;
  if (jumpAfter > 0 && jumpAfter < dt) {
    Step(world, jumpAfter, t - (dt - jumpAfter), -1);
    Step(world, dt - jumpAfter, t, 0);
    return;
  }
  if (jumpAfter == 0) vy_ = jumpSpeed_;
  float vy = vy_ + gravity_ * dt;
  // The physics steps add speed before they move, so a fall runs a little ahead of the parabola.
  float rise = vy_ * dt + 0.5f * gravity_ * (dt * dt + kPhysicsStep * dt);
  engine::Vec2 moved{position_.x + vx_ * dt, position_.y + rise};
  if (!Rock(world, moved)) {
    position_ = moved;
    vy_ = vy;
  } else if (!Rock(world, {moved.x, position_.y})) {
    // A floor or a ceiling: the ball keeps going along it.
    position_.x = moved.x;
    vy_ = -vy_ * kBounce;
  } else if (!Rock(world, {position_.x, moved.y})) {
    // A wall ahead holds the ball back while it rises or falls.
    position_.y = moved.y;
    vy_ = vy;
  } else {
    vy_ = 0;
  }
  if (std::abs(position_.y - world.viewY) > world.viewHalf + radius_ ||
      world.hazards->Hits(position_, radius_, t) ||
      world.near->Circle(position_, radius_ + kSpikeMargin, world.spikes)) {
    dead_ = true;
    return;
  }
  alive_ = t;
  // A ball takes particles within its nominal radius, whatever its size.
  float reach = game::Hero::SIZE.x * 0.5f;
  if (world.near->Circle(position_, reach, world.pickups)) ++pickups_;
}

void BallFlight::NoteClearance(const World& world) {
  if (dead_) return;
  float room = radius_ + kClearance;
  if (!world.near->Circle(position_, room, world.rock | world.spikes)) ++clear_;
}

}  // namespace app
