#include "engine/physics/detail/layer_roster.h"

#include <bit>

#include "engine/physics/collider_2d.h"

namespace engine {

namespace {
bool BoundsTouch(const b2Fixture& fixture, const b2AABB& box) {
  if (!fixture.GetBody()->IsEnabled()) return false;
  int children = fixture.GetShape()->GetChildCount();
  for (int i = 0; i < children; ++i) {
    if (b2TestOverlap(fixture.GetAABB(i), box)) return true;
  }
  return false;
}
}  // namespace

// Room on every layer, so the first collider of a layer that shows up late in play finds its list.
LayerRoster::LayerRoster() {
  for (auto& list : lists_) list.reserve(kRoomAhead);
}

void LayerRoster::Place(Collider2D& collider, int layer) {
  if (layer == collider.rostered_layer_) return;
  if (collider.rostered_layer_ >= 0) std::erase(lists_[collider.rostered_layer_], &collider);
  collider.rostered_layer_ = layer;
  if (layer >= 0) lists_[layer].push_back(&collider);
}

int LayerRoster::Near(std::uint32_t layerMask, const b2AABB& box, b2Fixture*& sole) const {
  std::size_t listed = 0;
  for (std::uint32_t m = layerMask; m; m &= m - 1) listed += lists_[std::countr_zero(m)].size();
  if (listed > kMaxScanned) return 2;
  // Grown by a slop, as shapes closer than that already count as overlapping.
  b2AABB grown = box;
  grown.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
  grown.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
  int near = 0;
  for (std::uint32_t m = layerMask; m; m &= m - 1) {
    for (Collider2D* collider : lists_[std::countr_zero(m)]) {
      if (!collider->fixture_ || !BoundsTouch(*collider->fixture_, grown)) continue;
      if (++near > 1) return 2;
      sole = collider->fixture_;
    }
  }
  return near;
}

}  // namespace engine
