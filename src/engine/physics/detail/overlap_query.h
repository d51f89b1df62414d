#pragma once
// Finds the first collider of a layer mask whose exact shape overlaps a shape or holds a point.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class LayerRoster;

class OverlapQuery : public b2QueryCallback {
 public:
  static Collider2D* First(b2World& world, const LayerRoster& roster, const b2Shape& shape,
                           const b2Transform& at, std::uint32_t layerMask);
  static Collider2D* First(b2World& world, const LayerRoster& roster, b2Vec2 point,
                           std::uint32_t layerMask);

  // Every fixture of the mask that the queries would test whose bounds touch `box`.
  static void Gather(b2World& world, const b2AABB& box, std::uint32_t layerMask,
                     std::vector<b2Fixture*>& out);
  // Whether the queries take `fixture` into account for the mask at all.
  static bool Eligible(b2Fixture& fixture, std::uint32_t layerMask);

  bool ReportFixture(b2Fixture* fixture) override;

 private:
  OverlapQuery(const b2Shape* shape, const b2Transform& at, b2Vec2 point, std::uint32_t mask)
      : shape_(shape), at_(at), point_(point), mask_(mask) {}
  bool Hits(b2Fixture& fixture) const;
  Collider2D* Run(b2World& world, const LayerRoster& roster, const b2AABB& box);

  const b2Shape* shape_;  // null: a point test
  b2Transform at_;
  b2Vec2 point_;
  std::uint32_t mask_;
  Collider2D* found_ = nullptr;
};

}  // namespace engine
