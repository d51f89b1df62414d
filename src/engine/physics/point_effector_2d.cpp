/*
 * Turns an object's colliders into an area that exerts force on the bodies overlapping it. Apply
 * works in two passes: AreaQuery gathers bodies from the area's colliders into one list, then the
 * listed bodies are pushed along the line from the object's position to their centre of mass. The
 * world calls Apply only on registered effectors, so world_ is set there, though it stays null in
 * a scene without physics.
 */
#include "engine/physics/point_effector_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layer_table.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/world_scale.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Collects the dynamic bodies (other than the area's own) on the mask that overlap the area.
class AreaQuery : public b2QueryCallback {
 public:
  AreaQuery(const b2Fixture& area, const b2Body& carrier, std::uint32_t mask,
            std::vector<b2Body*>& found)
      : area_(area), carrier_(carrier), mask_(mask), found_(found) {}

  // Returning true tells Box2D to go on to the next fixture, so rejections return it too; false
  // would end the query early.
  bool ReportFixture(b2Fixture* fixture) override {
    b2Body* body = fixture->GetBody();
    if (body == &carrier_ || body->GetType() != b2_dynamicBody) return true;
    // A body with several fixtures, or one under several of the area's colliders, is listed once
    // and so pushed once per effector.
    if (std::find(found_.begin(), found_.end(), body) != found_.end()) return true;
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (!collider || collider->usedByEffector() || collider->gameObject().isDestroyed()) {
      return true;
    }
    int layer = collider->gameObject().layer();
    // The range check comes first because shifting by a negative amount is undefined.
    if (layer < 0 || layer >= LayerTable::kCount || !((mask_ >> layer) & 1u)) return true;
    // The tree query compares only bounding boxes, so the shapes themselves are tested here.
    if (b2TestOverlap(area_.GetShape(), 0, fixture->GetShape(), 0, carrier_.GetTransform(),
                      body->GetTransform())) {
      found_.push_back(body);
    }
    return true;
  }

 private:
  const b2Fixture& area_;
  const b2Body& carrier_;
  std::uint32_t mask_;
  std::vector<b2Body*>& found_;
};
}  // namespace

PointEffector2D::~PointEffector2D() {
  if (world_) world_->Unregister(*this);
}

void PointEffector2D::OnEnable() {
  world_ = PhysicsWorld::Of(scene());
  if (world_) world_->Register(*this);
}

void PointEffector2D::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void PointEffector2D::Apply(std::vector<b2Body*>& bodies) {
  if (gameObject().isDestroyed()) return;
  bodies.clear();
  for (const auto& component : gameObject().components()) {
    auto* area = dynamic_cast<Collider2D*>(component.get());
    const b2Body* carrier = area ? area->carrier() : nullptr;
    if (!carrier) continue;
    b2AABB box;
    area->fixture_->GetShape()->ComputeAABB(&box, carrier->GetTransform(), 0);
    AreaQuery query(*area->fixture_, *carrier, colliderMask, bodies);
    world_->b2().QueryAABB(&query, box);
  }
  Vec2 centre = transform().position().xy();
  for (b2Body* body : bodies) {
    Vec2 away = ToUnits(body->GetWorldCenter()) - centre;
    float distance = away.Length();
    // A body centred exactly on the object has no direction to go in, and the divisions below
    // would be by zero.
    if (distance <= 0) continue;
    float strength = forceMagnitude;
    if (forceMode == ForceMode::InverseLinear) strength /= distance;
    if (forceMode == ForceMode::InverseSquared) strength /= distance * distance;
    // Dividing by distance makes `away` a unit direction. For away (3, 4), distance 5 and
    // magnitude 10, Constant gives (6, 8), InverseLinear (1.2, 1.6) and InverseSquared (0.24,
    // 0.32).
    body->ApplyForceToCenter(ToMeters(away * (strength / distance)), true);
  }
}

}  // namespace engine
