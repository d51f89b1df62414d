/*
 * Answers overlap questions in two stages: a cheap choice of candidates by bounds, then a layer
 * check and an exact shape test. Run asks the roster first and walks the broad phase only if two
 * or more candidates may exist. Both ways lead through ReportFixture, which stores the first hit
 * in found_. Gather skips the exact test and collects each eligible fixture instead.
 */
#include "engine/physics/detail/overlap_query.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_table.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/layer_matrix.h"
#include "engine/physics/detail/layer_roster.h"

namespace engine {

Collider2D* OverlapQuery::First(b2World& world, const LayerRoster& roster, const b2Shape& shape,
                                const b2Transform& at, std::uint32_t layerMask) {
  OverlapQuery query(&shape, at, at.p, layerMask);
  b2AABB box;
  shape.ComputeAABB(&box, at, 0);
  return query.Run(world, roster, box);
}

Collider2D* OverlapQuery::First(b2World& world, const LayerRoster& roster, b2Vec2 point,
                                std::uint32_t layerMask) {
  // With no shape, Hits tests the point itself; the transform is a mere placeholder, and the box
  // shrinks to that point.
  OverlapQuery query(nullptr, b2Transform(point, b2Rot(0)), point, layerMask);
  b2AABB box;
  box.lowerBound = point;
  box.upperBound = point;
  return query.Run(world, roster, box);
}

// Only with two candidates or more does the broad phase's order decide which one is first.
Collider2D* OverlapQuery::Run(b2World& world, const LayerRoster& roster, const b2AABB& box) {
  b2Fixture* sole = nullptr;
  int near = roster.Near(mask_, box, sole);
  if (near == 1) {
    // The roster compared bounds only, so a sole candidate still has to pass the exact test and
    // found_ may stay null.
    ReportFixture(sole);
  } else if (near > 1) {
    world.QueryAABB(this, box);
  }
  return found_;
}

// Box2D goes on with the query while this returns true; false ends it at the first hit, which need
// not be the nearest one.
bool OverlapQuery::ReportFixture(b2Fixture* fixture) {
  if (!Hits(*fixture)) return true;
  found_ = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
  return false;
}

namespace {
class GatherQuery : public b2QueryCallback {
 public:
  GatherQuery(std::uint32_t mask, std::vector<b2Fixture*>& out) : mask_(mask), out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (OverlapQuery::Eligible(*fixture, mask_)) out_.push_back(fixture);
    return true;
  }

 private:
  std::uint32_t mask_;
  std::vector<b2Fixture*>& out_;
};
}  // namespace

void OverlapQuery::Gather(b2World& world, const b2AABB& box, std::uint32_t layerMask,
                          std::vector<b2Fixture*>& out) {
  GatherQuery query(layerMask, out);
  world.QueryAABB(&query, box);
}

bool OverlapQuery::Eligible(b2Fixture& fixture, std::uint32_t layerMask) {
  // Rejects on the folded bits before reaching the object. Layer 18 passes here for a mask holding
  // only layer 2, and the full 32-bit test below turns it down.
  if (!(fixture.GetFilterData().categoryBits & LayerMatrix::Fold(layerMask))) return false;
  auto* collider = reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
  if (!collider || collider->usedByEffector()) return false;
  const GameObject& object = collider->gameObject();
  int layer = object.layer();
  return !object.isDestroyed() && layer >= 0 && layer < LayerTable::kCount &&
         ((layerMask >> layer) & 1u);
}

bool OverlapQuery::Hits(b2Fixture& fixture) const {
  if (!Eligible(fixture, mask_)) return false;
  if (!shape_) return fixture.TestPoint(point_);
  // Index 0 on both sides compares the first child, which is the whole shape for circles and
  // polygons.
  return b2TestOverlap(shape_, 0, fixture.GetShape(), 0, at_, fixture.GetBody()->GetTransform());
}

}  // namespace engine
