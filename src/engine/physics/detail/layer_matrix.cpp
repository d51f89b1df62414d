/*
 * Holds one 32-bit row per layer, where bit n says whether that layer collides with layer n.
 * FilterFor folds a row into a fixture's filter, and ShouldCollide tries those filters first, then
 * the exact rows. A fixture keeps its copy of the row, so its filter has to be set again after the
 * row or its layer changes.
 */
#include "engine/physics/detail/layer_matrix.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"

namespace engine {

namespace {
bool ValidLayer(int layer) {
  return layer >= 0 && layer < LayerTable::kCount;
}
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
}  // namespace

LayerMatrix::LayerMatrix() {
  // Every pair of layers collides until Set clears it.
  masks_.fill(0xffffffffu);
}

void LayerMatrix::Set(int layerA, int layerB, bool collide) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  auto update = [collide](std::uint32_t& mask, int layer) {
    std::uint32_t bit = 1u << layer;
    mask = collide ? (mask | bit) : (mask & ~bit);
  };
  // Both rows are written so the matrix stays symmetric and Get gives the same answer in either
  // order.
  update(masks_[layerA], layerB);
  update(masks_[layerB], layerA);
}

bool LayerMatrix::Get(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (masks_[layerA] >> layerB) & 1u;
}

b2Filter LayerMatrix::FilterFor(int layer, bool usedByEffector) const {
  b2Filter filter;
  if (usedByEffector || !ValidLayer(layer)) {
    filter.categoryBits = 0;
    filter.maskBits = 0;
    return filter;
  }
  // Layers 16 apart share a bit: layer 18 folds to bit 2, as does layer 2. A folded match is
  // therefore only a maybe.
  filter.categoryBits = Fold(1u << layer);
  filter.maskBits = Fold(masks_[layer]);
  return filter;
}

bool LayerMatrix::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const b2Filter& a_filter = fixtureA->GetFilterData();
  const b2Filter& b_filter = fixtureB->GetFilterData();
  if (!(a_filter.categoryBits & b_filter.maskBits) || !(b_filter.categoryBits & a_filter.maskBits))
    return false;
  Collider2D* a = ColliderOf(fixtureA);
  Collider2D* b = ColliderOf(fixtureB);
  if (!a || !b || a->usedByEffector() || b->usedByEffector()) return false;
  return Get(a->gameObject().layer(), b->gameObject().layer());
}

}  // namespace engine
