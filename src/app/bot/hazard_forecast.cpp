/*
 * Predicts where moving hazards will be and tests a ball against them. Refresh must run first: it
 * settles whether enemies are frozen, then rebuilds the lists of shots, tracks, spinners and holes
 * from the scene. Hits then works from those lists alone, moving each entry to the asked time by a
 * closed formula, so times can be queried in any order. One thing outlives a refresh, the last
 * seen places of the spike balls, which give their direction of travel.
 */
#include "app/bot/hazard_forecast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/hazards/black_hole_core.h"
#include "game/hazards/cross.h"
#include "game/hazards/laser_bullet.h"
#include "game/hazards/laser_multi_turret.h"
#include "game/hazards/laser_turret.h"
#include "game/hazards/time_manager.h"

namespace app {

namespace {
// How far beyond the watched span a hazard may sit and still reach into it.
constexpr float kReach = 320;

engine::Vec2 Rotate(engine::Vec2 v, float degrees) {
  float a = degrees * 3.14159265f / 180.0f;
  float c = std::cos(a);
  float s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Near(float x, float fromX, float toX) {
  return x > fromX - kReach && x < toX + kReach;
}

// Folds a run along a line back and forth between -size and size.
float Fold(float u, float size) {
  // The path repeats every 4 * size: out and back across a width of 2 * size. With size 2, u = 3
  // gives w = 5, past the far end at 4, so it mirrors to 3 and returns 1: one unit beyond the end
  // becomes one unit back from it.
  float span = 4 * size;
  float w = std::fmod(u + size, span);
  if (w < 0) w += span;
  if (w > 2 * size) w = span - w;
  return w - size;
}

// Takes the larger axis scale, so an unevenly scaled circle is judged by its widest extent.
// Without a circle collider the radius is 0 and only the caller's margins remain.
float Radius(const engine::GameObject& object) {
  const auto* circle = object.GetComponent<engine::CircleCollider2D>();
  if (!circle) return 0;
  engine::Vec3 scale = object.transform().lossyScale();
  return circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
}
}  // namespace

void HazardForecast::Refresh(float fromX, float toX, float horizon) {
  const game::TimeManager* clock = game::TimeManager::instance();
  // Set before the readers run, since they use it to zero speeds and to leave turrets out.
  frozen_ = clock && clock->enemyTimeScale() == 0;
  shots_.clear();
  tracks_.clear();
  spinners_.clear();
  holes_.clear();
  ReadBullets(fromX, toX);
  ReadTurrets(fromX, toX, horizon);
  ReadSpikles(fromX, toX);
  ReadCrosses(fromX, toX);
  ReadHoles(fromX, toX);
}

void HazardForecast::ReadBullets(float fromX, float toX) {
  for (const game::LaserBullet* bullet : scene_.FindObjectsOfType<game::LaserBullet>()) {
    engine::Vec2 at = bullet->transform().position().xy();
    if (bullet->isDead() || !Near(at.x, fromX, toX)) continue;
    engine::Vec2 heading = bullet->transform().TransformDirection({1, 0}).Normalized();
    shots_.push_back({at, frozen_ ? engine::Vec2{} : heading * bullet->speed, 0});
  }
}

void HazardForecast::ReadTurrets(float fromX, float toX, float horizon) {
  if (frozen_) return;
  // Gives the seconds until the turret's next shot, or -1 if that lies beyond the horizon; overdue
  // shots count as 0, so a negative result can only mean "skip". A turret already aiming has the
  // rest of its aim time left; otherwise the rest of its fire interval comes first, then a full
  // aim. For example, with an interval of 3, an aim of 0.5 and 2 seconds since the last shot, the
  // wait is 1.5.
  auto due = [horizon](const game::Turret& turret, bool& aimed) {
    float since = turret.myTime - turret.lastFire;
    aimed = turret.lastFire > 0 && since < game::Turret::kAimSeconds;
    float in = aimed ? game::Turret::kAimSeconds - since
                     : turret.fireRate - since + game::Turret::kAimSeconds;
    return in <= horizon ? std::max(in, 0.0f) : -1.0f;
  };
  for (const game::LaserTurret* turret : scene_.FindObjectsOfType<game::LaserTurret>()) {
    engine::Vec2 base = turret->transform().position().xy();
    bool aimed = false;
    float in = due(*turret, aimed);
    if (in < 0 || !Near(base.x, fromX, toX)) continue;
    engine::Vec2 from = base + turret->origin.xy();
    // Until the turret has aimed, its sideways direction is open, so left, straight and right all
    // become shots; once aimed, only the matching one is kept.
    for (int x = -1; x <= 1; ++x) {
      if (aimed && x != static_cast<int>(turret->direction.x)) continue;
      engine::Vec2 heading = engine::Vec2{static_cast<float>(x), turret->direction.y}.Normalized();
      shots_.push_back({from, heading * game::LaserBullet::kSpeed, in});
    }
  }
  for (const game::LaserMultiTurret* turret : scene_.FindObjectsOfType<game::LaserMultiTurret>()) {
    engine::Vec2 base = turret->transform().position().xy();
    bool aimed = false;
    float in = due(*turret, aimed);
    if (in < 0 || !Near(base.x, fromX, toX)) continue;
    // An unaimed multi-turret is taken to turn by one more speed_w before it fires.
    float r = aimed ? turret->r : turret->r + turret->speed_w;
    for (std::size_t i = 0; i < turret->origin.size() && i < turret->direction.size(); ++i) {
      engine::Vec2 heading = Rotate(turret->direction[i], r).Normalized();
      shots_.push_back(
          {base + Rotate(turret->origin[i].xy(), r), heading * game::LaserBullet::kSpeed, in});
    }
  }
}

void HazardForecast::ReadSpikles(float fromX, float toX) {
  std::vector<Seen> seen;
  for (game::Spikle* spikle : scene_.FindObjectsOfType<game::Spikle>()) {
    engine::Vec2 at = spikle->transform().position().xy();
    if (spikle->isDead() || !Near(at.x, fromX, toX)) continue;
    Track track{spikle->behav,
                at,
                at,
                spikle->path_size,
                frozen_ ? 0 : spikle->speed(),
                1,
                Radius(spikle->gameObject())};
    if (const engine::GameObject* path = spikle->path()) {
      track.origin = path->transform().position().xy();
    }
    // Compares with the place noted at the previous refresh to tell which way the ball runs. A
    // ball not seen then, or one that has not moved, keeps the default sign of 1.
    for (const Seen& before : seen_) {
      if (before.spikle != spikle) continue;
      float moved = track.behav == game::Spikle::SpikleBehav::UpDown ? at.y - before.at.y
                                                                     : at.x - before.at.x;
      if (moved != 0) track.sign = moved > 0 ? 1.0f : -1.0f;
    }
    tracks_.push_back(track);
    seen.push_back({engine::Ref<game::Spikle>(spikle), at});
  }
  // Replaces the whole record, so balls that died or left the span are forgotten.
  seen_ = std::move(seen);
}

void HazardForecast::ReadCrosses(float fromX, float toX) {
  for (const game::Cross* cross : scene_.FindObjectsOfType<game::Cross>()) {
    const engine::GameObject& object = cross->gameObject();
    engine::Vec2 centre = object.transform().position().xy();
    if (!Near(centre.x, fromX, toX)) continue;
    const auto* body = object.GetComponent<engine::Rigidbody2D>();
    Spinner spinner{
        centre, object.transform().rotation(), body && !frozen_ ? body->angularVelocity() : 0, {}};
    engine::Vec3 scale = object.transform().lossyScale();
    for (const auto* box : object.GetComponents<engine::BoxCollider2D>()) {
      engine::Vec2 half{box->size().x * std::abs(scale.x) * 0.5f,
                        box->size().y * std::abs(scale.y) * 0.5f};
      spinner.bars.push_back({box->offset(), half});
    }
    spinners_.push_back(std::move(spinner));
  }
}

void HazardForecast::ReadHoles(float fromX, float toX) {
  for (const game::BlackHoleCore* hole : scene_.FindObjectsOfType<game::BlackHoleCore>()) {
    engine::Vec2 centre = hole->transform().position().xy();
    if (Near(centre.x, fromX, toX)) holes_.push_back({centre, Radius(hole->gameObject())});
  }
}

engine::Vec2 HazardForecast::Where(const Track& track, float t) {
  using Behav = game::Spikle::SpikleBehav;
  engine::Vec2 from = track.at - track.origin;
  float run = track.speed * t;
  switch (track.behav) {
    case Behav::Circle: {
      if (track.size <= 0) return track.at;
      // The angle is measured from straight up, hence x before y in atan2 and sine for x. Distance
      // over radius gives radians: from the top of a circle of size 2, a run of 3.14 adds about
      // 1.57 and ends at its right side.
      float phase = std::atan2(from.x, from.y) + run / track.size;
      return track.origin + engine::Vec2{std::sin(phase), std::cos(phase)} * track.size;
    }
    case Behav::LeftRight:
      return track.origin + engine::Vec2{Fold(from.x + track.sign * run, track.size), 0};
    case Behav::UpDown:
      return track.origin + engine::Vec2{0, Fold(from.y + track.sign * run, track.size)};
    case Behav::Static:
      break;
  }
  return track.at;
}

bool HazardForecast::TouchesBar(engine::Vec2 local, float radius, const Bar& bar) {
  // Clamping finds the bar's nearest point to the ball. With half sizes 5 and 1 and the ball at
  // (8, 1), that point is (5, 1), 3 away, so a radius must exceed 3 to touch.
  engine::Vec2 d = local - bar.offset;
  engine::Vec2 nearest{std::clamp(d.x, -bar.half.x, bar.half.x),
                       std::clamp(d.y, -bar.half.y, bar.half.y)};
  return (d - nearest).LengthSquared() < radius * radius;
}

bool HazardForecast::Hits(engine::Vec2 at, float radius, float t) const {
  for (const Shot& shot : shots_) {
    // A shot still waiting to be fired cannot hit yet.
    if (t < shot.fired) continue;
    engine::Vec2 bullet = shot.from + shot.velocity * (t - shot.fired);
    float reach = radius + kBulletMargin;
    if ((bullet - at).LengthSquared() < reach * reach) return true;
  }
  for (const Track& track : tracks_) {
    float reach = radius + track.radius + kSpikleMargin;
    if ((Where(track, t) - at).LengthSquared() < reach * reach) return true;
  }
  for (const Spinner& spinner : spinners_) {
    // Turning the ball backwards by the cross's future angle, in degrees, lets the bars stay
    // axis-aligned for the clamp test.
    engine::Vec2 local = Rotate(at - spinner.centre, -(spinner.angle + spinner.spin * t));
    for (const Bar& bar : spinner.bars) {
      if (TouchesBar(local, radius + kCrossMargin, bar)) return true;
    }
  }
  for (const Hole& hole : holes_) {
    float reach = radius + hole.radius + kHoleMargin;
    if ((hole.centre - at).LengthSquared() < reach * reach) return true;
  }
  return false;
}

}  // namespace app
