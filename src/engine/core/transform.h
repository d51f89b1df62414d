#pragma once
// Position, z-rotation (degrees) and scale of an object, local to its parent, with ordered
// children.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/detail/change_clock.h"
#include "engine/core/recycling_allocator.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {

class GameObject;

class Transform {
 public:
  // The child list lives in `blocks`, so a long list an object drops serves the next one.
  using Children = std::vector<Transform*, RecyclingAllocator<Transform*>>;

  // Every change to the transform takes a stamp from `changes`.
  Transform(GameObject& owner, BlockRecycler& blocks, ChangeClock& changes)
      : owner_(owner), changes_(changes), children_(RecyclingAllocator<Transform*>(blocks)) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return local_position_; }
  void setLocalPosition(Vec3 p) {
    local_position_ = p;
    Touch();
  }
  float localRotation() const { return local_rotation_; }
  void setLocalRotation(float degrees) {
    local_rotation_ = degrees;
    Touch();
  }
  Vec3 localScale() const { return local_scale_; }
  void setLocalScale(Vec3 s) {
    local_scale_ = s;
    Touch();
  }

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  // World scale as the product of the chain's scales (rotation ignored).
  Vec3 lossyScale() const;

  Vec2 TransformPoint(Vec2 local) const;
  // TransformPoint of the local origin, (1, 0) and (0, 1), from one look at the world matrix.
  std::array<Vec2, 3> TransformAxes() const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;

  // This transform or one above it changed after its clock read `stamp`: its world pose or
  // scale may differ from what was read then.
  bool ChangedSince(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_) {
      if (t->changed_ > stamp) return true;
    }
    return false;
  }

  Transform* parent() const { return parent_; }
  // With worldPositionStays the object keeps its world position, rotation and scale.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A direct child by name, or a path "a/b" through children.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  const Children& children() const { return children_; }
  // Back to a fresh transform with no parent or children (a recycled object's shell); the
  // objects it was linked to are not told. A child list longer than kShellChildren goes back to
  // the recycler for the next long one.
  void Reset();
  void ReserveChildren(std::size_t count) { children_.reserve(count); }

 private:
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Affine Then(const Affine& inner) const;
    Affine Inverse() const;
  };
  Affine LocalMatrix() const;
  // Kept until something on the chain changes: the same product, worked out once.
  Affine WorldMatrix() const;
  Affine ParentMatrix() const;
  float ParentZ() const;
  void Detach();
  void Touch() { changed_ = changes_.Tick(); }

  GameObject& owner_;
  ChangeClock& changes_;
  std::uint64_t changed_ = 0;
  mutable Affine world_;
  mutable std::uint64_t world_at_ = 0;
  mutable bool world_kept_ = false;
  Vec3 local_position_;
  float local_rotation_ = 0;
  Vec3 local_scale_{1, 1, 1};
  Transform* parent_ = nullptr;
  static constexpr std::size_t kShellChildren = 16;

  Children children_;
};

}  // namespace engine
