#pragma once
// Position, z-rotation (degrees) and scale of an object, local to its parent, with ordered
// children.
#include <string_view>
#include <vector>

#include "engine/core/recycling_allocator.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {

class GameObject;

class Transform {
 public:
  // The child list lives in `blocks`, so a long list an object drops serves the next one.
  using Children = std::vector<Transform*, RecyclingAllocator<Transform*>>;

  Transform(GameObject& owner, BlockRecycler& blocks)
      : owner_(owner), children_(RecyclingAllocator<Transform*>(blocks)) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return local_position_; }
  void setLocalPosition(Vec3 p) { local_position_ = p; }
  float localRotation() const { return local_rotation_; }
  void setLocalRotation(float degrees) { local_rotation_ = degrees; }
  Vec3 localScale() const { return local_scale_; }
  void setLocalScale(Vec3 s) { local_scale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  // World scale as the product of the chain's scales (rotation ignored).
  Vec3 lossyScale() const;

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;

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
  Affine WorldMatrix() const;
  Affine ParentMatrix() const;
  float ParentZ() const;
  void Detach();

  GameObject& owner_;
  Vec3 local_position_;
  float local_rotation_ = 0;
  Vec3 local_scale_{1, 1, 1};
  Transform* parent_ = nullptr;
  static constexpr std::size_t kShellChildren = 16;

  Children children_;
};

}  // namespace engine
