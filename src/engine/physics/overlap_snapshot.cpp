/*
 * Answers whether a circle touches a collider from a list of fixtures copied once by Take. Circle
 * first rejects entries by layer bit and grown bounds, then runs the exact shape test on what is
 * left. Bounds and layer bits are frozen at Take, while the exact test reads the live body
 * transform, so a collider that moves or changes layer afterwards calls for a new Take. The
 * fixture pointers are not owned and must not be used once their fixtures are gone.
 */
#include "engine/physics/overlap_snapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/overlap_query.h"
#include "engine/physics/detail/world_scale.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Shapes closer than a slop already count as overlapping, so bounds are compared grown by it.
b2AABB Grown(b2AABB box) {
  box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
  return box;
}

bool Inside(const b2AABB& box, const b2AABB& region) {
  return box.lowerBound.x >= region.lowerBound.x && box.lowerBound.y >= region.lowerBound.y &&
         box.upperBound.x <= region.upperBound.x && box.upperBound.y <= region.upperBound.y;
}
}  // namespace

void OverlapSnapshot::Take(PhysicsWorld& world, Vec2 low, Vec2 high, std::uint32_t layerMask) {
  world_ = &world;
  mask_ = layerMask;
  region_.lowerBound = ToMeters(low);
  region_.upperBound = ToMeters(high);
  gathered_.clear();
  world.Gather(Grown(region_), layerMask, gathered_);
  entries_.clear();
  for (b2Fixture* fixture : gathered_) {
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    // The layer is kept as a single bit (layer 3 becomes 8), so one AND with a query's mask
    // decides.
    entries_.push_back({Grown(box), 1u << collider->gameObject().layer(), fixture});
  }
}

bool OverlapSnapshot::Circle(Vec2 center, float radius, std::uint32_t layerMask) const {
  if (!world_) return false;
  b2CircleShape circle;
  circle.m_radius = ToMeters(radius);
  b2Transform at(ToMeters(center), b2Rot(0));
  b2Vec2 half(circle.m_radius, circle.m_radius);
  b2AABB box{at.p - half, at.p + half};
  // Either case could involve colliders that were not gathered. With mask_ 0b0110, a query for
  // 0b0100 stays here, while one for 0b1100 goes to the world.
  if ((layerMask & ~mask_) != 0 || !Inside(box, region_)) {
    return world_->OverlapCircle(center, radius, layerMask) != nullptr;
  }
  for (const Entry& entry : entries_) {
    if (!(entry.layer & layerMask) || !b2TestOverlap(entry.box, box)) continue;
    b2Fixture& fixture = *entry.fixture;
    if (OverlapQuery::Eligible(fixture, layerMask) &&
        b2TestOverlap(&circle, 0, fixture.GetShape(), 0, at, fixture.GetBody()->GetTransform())) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
