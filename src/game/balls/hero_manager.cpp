/*
 * Keeps the list of living balls and acts on them as a group. Balls enter arrHero through Spawn,
 * which also hooks their onDie, and leave it in OnDie, which ends the game when the list is empty.
 * Growth can split a ball, and its twin goes through the same Spawn. The list holds plain
 * pointers, so a ball has to report its end before it is destroyed.
 */
#include "game/balls/hero_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/instance_lookup.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "game/audio/sound_manager.h"
#include "game/balls/hero.h"
#include "game/flow/game_manager.h"
#include "game/services/game_center_manager.h"
#include "game/world/camera_follow.h"

namespace game {

engine::StaticValue<engine::Ref<HeroManager>> HeroManager::_instance{nullptr};

HeroManager* HeroManager::instance() {
  return engine::FindInstance(_instance);
}

void HeroManager::OnCreate() {
  layerHero = scene().Find("layer_hero");
  arrHero.clear();
  // Needs layerHero and an empty list, so both come first.
  FirstSpawn(false);
  if (CameraFollow* follow = CameraFollow::instance()) {
    follow->getPlayer = [this] { return GetPlayer(); };
  }
}

void HeroManager::OnFrame() {
  GameManager* manager = GameManager::instance();
  if (manager && manager->running() && scene().input().TapThisFrame()) {
    // Played here and not in Hero, so one tap sounds once however many balls jump.
    PlaySingle(sound_hop);
  }
}

void HeroManager::PlaySingle(const Clip& clip) const {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySingle(clip);
}

void HeroManager::FirstSpawn(bool isInmune) {
  engine::Camera* cam = engine::Camera::Main(scene());
  float x = cam ? cam->transform().position().x : 0;
  Spawn({x, FreeHeight(x)}, kSpawnGrow, {0, 0}, lastSpeed, true);
  if (isInmune && !arrHero.empty()) arrHero.front()->ShieldUp();
}

// Tries 0, 0, 34, -34, 68, -68, ... until a ball-sized circle is clear; 0 when none is.
float HeroManager::FreeHeight(float x) const {
  CameraFollow* follow = CameraFollow::instance();
  // Before the camera's start step the extent is still 0, so a boot ball stands at height 0.
  float limit = (follow ? follow->camVertExtent() : 0) - 64;
  std::uint32_t mask = scene().layers().Mask({"Block", "Spikle", "Spike", "Cross"});
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene());
  int b = 0, c = 0;
  float a = 1, y = 0;
  bool blocked = false;
  do {
    // With a vertical extent of 320 the limit is 256: heights up to 238 either way are tried, and
    // reaching 272 ends the search with 0 even if that spot is clear.
    y = Hero::SIZE.y * static_cast<float>(b) * 0.5f * a;
    blocked = physics && physics->OverlapCircle({x, y}, Hero::SIZE.x * 0.5f, mask);
    if (c + 1 == 2) {
      c = 0;
      ++b;
    } else {
      ++c;
    }
    a = -a;
  } while (blocked && std::fabs(y) <= limit);
  // Adding 0 turns the -0 of the second try into plain 0.
  return std::fabs(y) > limit ? 0.0f : y + 0.0f;
}

void HeroManager::Spawn(engine::Vec2 p, float g, engine::Vec2 v, float speed, bool freeze) {
  engine::GameObject& object = scene().Instantiate(*hero, engine::Vec3(p, 0), layerHero);
  Hero& ball = *object.GetComponent<Hero>();
  ball.onDie = [this](Hero& dead) { OnDie(dead); };
  ball.grow = g;
  if (freeze) ball.Freeze();
  ball.SetGrow(g);
  // A speed of 0 keeps the ball's own maxSpeed.
  if (speed != 0) ball.maxSpeed = speed;
  ball.rb2d->setVelocity(v);
  arrHero.push_back(&ball);
  if (GameCenterManager* center = GameCenterManager::instance()) {
    center->GC_ReportAchievementClones(static_cast<int>(arrHero.size()));
  }
}

engine::GameObject* HeroManager::GetPlayer() const {
  if (arrHero.empty()) return nullptr;
  std::size_t best = 0;
  // Starting from 0 means that the first ball in the list is returned when none is right of x = 0.
  float bestX = 0;
  for (std::size_t i = 0; i < arrHero.size(); ++i) {
    float x = arrHero[i]->transform().position().x;
    if (x > bestX) {
      best = i;
      bestX = x;
    }
  }
  return &arrHero[best]->gameObject();
}

void HeroManager::OnDie(Hero& o) {
  std::erase(arrHero, &o);
  ++losses_;
  float now = static_cast<float>(scene().clock().time());
  if (c_die == 0) {
    c_die = 1;
  } else if (now - lastDie <= kLossSeriesSeconds) {
    // Three losses close together, counted from c_die 0, make it 1, 2, 3 and report 2 and 3.
    ++c_die;
    if (GameCenterManager* center = GameCenterManager::instance()) {
      center->GC_ReportAchievementKillRow(c_die);
    }
  } else {
    c_die = 0;
  }
  lastDie = now;
  if (arrHero.empty()) {
    if (GameManager* manager = GameManager::instance()) manager->EndGame();
  }
}

engine::Vec2 HeroManager::RandomDirection() const {
  return scene().random().InsideUnitCircle().Normalized();
}

void HeroManager::GrowOne(float gd, Hero& h) {
  h.Grow(gd);
  if (h.grow < kSplitGrow) return;
  h.SetGrow(kSpawnGrow);
  engine::Vec2 d = RandomDirection();
  Spawn(h.transform().position().xy() + d * Hero::SIZE.x / 2, kSpawnGrow, h.rb2d->velocity(),
        h.maxSpeed, false);
  PlaySingle(sound_split);
  // FirstSpawn uses this, so a later first ball starts with the speed limit reached here.
  lastSpeed = h.maxSpeed;
}

void HeroManager::GrowAll(float gd) {
  std::vector<HeroData> splits;
  std::size_t count = arrHero.size();
  // Twins are collected first and spawned after the loop, so they are not grown in the same call.
  // A ball that reaches 1.6 and splits leaves two of 0.8.
  for (std::size_t i = 0; i < count; ++i) {
    Hero& ball = *arrHero[i];
    ball.Grow(gd);
    if (ball.grow < kSplitAllGrow) continue;
    ball.SetGrow(ball.grow * 0.5f);
    splits.emplace_back(ball.transform().position().xy(), ball.grow, ball.rb2d->velocity(),
                        ball.maxSpeed);
  }
  for (const HeroData& split : splits) {
    Spawn(split.p + RandomDirection() * Hero::SIZE.x / 2, split.g, split.v, split.speed, false);
  }
  if (!splits.empty()) PlaySingle(sound_split);
}

void HeroManager::ShieldAll() {
  for (Hero* ball : arrHero) ball->ShieldUp();
}

void HeroManager::MagnetAll(float dur) {
  for (Hero* ball : arrHero) ball->MagnetUp();
  // Restarts the countdown: with a duration of 5, a second call at 3 seconds switches the magnets
  // off at 8, not 5.
  CancelInvoke("MagnetDown");
  Invoke("MagnetDown", dur, [this] { MagnetDown(); });
}

void HeroManager::MagnetDown() {
  for (Hero* ball : arrHero) ball->MagnetDown();
}

void HeroManager::Morphosis() {
  for (Hero* ball : arrHero) ball->Morphosis();
}

}  // namespace game
