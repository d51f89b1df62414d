/*
 * Sets up the scene and world that the physics tests share. The world joins the scene as a service
 * and as a hook, so running a frame of the scene is what advances it; tests place objects, call
 * Steps and then read positions or query the world. Gravity starts at zero, and a test that needs
 * it sets its own.
 */
#pragma once
// A scene with a physics world, one physics step per frame, and makers for bodies and walls.
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/scene_fixture.h"

namespace physics_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Counts the entries its object receives and names the other side of each.
class EntryLog : public engine::Component {
 public:
  void OnCollisionEntry(const engine::Collision& collision) override {
    collisions.push_back(collision);
    // The name is copied, so the log stays readable after the other object is gone. Collisions and
    // triggers share this list in the order they arrive.
    others.push_back(collision.other->name());
  }
  void OnTriggerEntry(GameObject& other) override {
    ++triggers;
    others.push_back(other.name());
  }
  std::vector<engine::Collision> collisions;
  std::vector<std::string> others;
  int triggers = 0;
};

class PhysicsFixture : public testing_support::SceneFixture {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsFixture() {
    scene.AddService(world);
    scene.AddHook(world);
    world.setGravity({0, 0});
  }
  // The objects go while the world still exists: members are destroyed after this body has run,
  // and the scene in the base class after them.
  ~PhysicsFixture() override { scene.DestroyAll(); }

  void Steps(int count = 1) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kStep);
  }

  GameObject& Ball(std::string name, Vec2 at, float radius = 34) {
    GameObject& ball = scene.CreateObject(std::move(name));
    ball.transform().setPosition(Vec3(at));
    ball.AddComponent<engine::Rigidbody2D>();
    ball.AddComponent<engine::CircleCollider2D>().setRadius(radius);
    return ball;
  }
  // A wall gets a collider but no Rigidbody2D, which makes it a static piece; Body must not be
  // called on it.
  GameObject& Wall(std::string name, Vec2 at, Vec2 size, bool trigger = false) {
    GameObject& wall = scene.CreateObject(std::move(name));
    wall.transform().setPosition(Vec3(at));
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(trigger);
    return wall;
  }
  // The object must have a Rigidbody2D, as the result of the lookup is dereferenced unchecked.
  static engine::Rigidbody2D& Body(GameObject& object) {
    return *object.GetComponent<engine::Rigidbody2D>();
  }
  static Vec2 Position(GameObject& object) { return object.transform().position().xy(); }

  engine::PhysicsWorld world{scene};
};

}  // namespace physics_test
