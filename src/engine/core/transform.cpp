/*
 * Computes world poses by composing 2-D affine matrices up the parent chain, while z is summed and
 * rotation and scale are combined separately. World setters convert back to local values through
 * the parent and then stamp a change; WorldMatrix checks the stamps along the chain to decide
 * whether its kept matrix still holds. Parent links and child lists mirror each other, so
 * SetParent updates both sides.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

Transform::Affine Transform::Affine::Then(const Affine& inner) const {
  // this ∘ inner: apply inner first, then this.
  return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
          a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Transform::Affine Transform::Affine::Inverse() const {
  float det = a * d - b * c;
  // A zero scale on either axis leaves nothing to invert; this result sends every point to (-tx,
  // -ty) instead of dividing by zero.
  if (det == 0) return {0, 0, 0, 0, -tx, -ty};
  float inv = 1.0f / det;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The offset must pass through the inverted linear part: scale 2 with tx 6 gives r.a 0.5 and
  // r.tx -3, so 10 maps back to 2.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Transform::Affine Transform::LocalMatrix() const {
  float rad = local_rotation_ * kDegToRad;
  float cs = std::cos(rad), sn = std::sin(rad);
  // Scales first, then rotates, then moves: at 90 degrees with scale (2, 1), the point (1, 0)
  // lands at (0, 2) plus the position.
  return {cs * local_scale_.x, sn * local_scale_.x, -sn * local_scale_.y,
          cs * local_scale_.y, local_position_.x,   local_position_.y};
}

Transform::Affine Transform::WorldMatrix() const {
  // A moved ancestor does not notify its descendants, so the whole chain's stamps are checked on
  // each read.
  if (!world_kept_ || ChangedSince(world_at_)) {
    world_ = ParentMatrix().Then(LocalMatrix());
    world_at_ = changes_.now();
    world_kept_ = true;
  }
  return world_;
}

Transform::Affine Transform::ParentMatrix() const {
  return parent_ ? parent_->WorldMatrix() : Affine{};
}

float Transform::ParentZ() const {
  return parent_ ? parent_->position().z : 0.0f;
}

Vec3 Transform::position() const {
  Vec2 p = ParentMatrix().Apply(local_position_.xy());
  return {p.x, p.y, ParentZ() + local_position_.z};
}

void Transform::setPosition(Vec3 world) {
  Vec2 p = ParentMatrix().Inverse().Apply(world.xy());
  local_position_ = {p.x, p.y, world.z - ParentZ()};
  Touch();
}

float Transform::rotation() const {
  return parent_ ? parent_->rotation() + local_rotation_ : local_rotation_;
}

void Transform::setRotation(float worldDegrees) {
  // Under a parent turned 30 degrees, a world rotation of 90 is stored as 60.
  local_rotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
  Touch();
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), local_scale_) : local_scale_;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  return WorldMatrix().Apply(local);
}

std::array<Vec2, 3> Transform::TransformAxes() const {
  Affine m = WorldMatrix();
  return {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1})};
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  return WorldMatrix().Inverse().Apply(world);
}

Vec2 Transform::TransformDirection(Vec2 local) const {
  // Only the summed rotation is used, so position and scale leave the vector's length alone.
  float rad = rotation() * kDegToRad;
  float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Relies on the parent listing this child, since erasing end() is undefined. The remaining
  // siblings keep their order.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // never a child of its own descendant
  }
  // Read before the link changes, because these getters go through the current parent.
  Vec3 world_position = position();
  float world_rotation = rotation();
  Vec3 world_scale = lossyScale();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(world_position);
    setRotation(world_rotation);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 becomes 3; where the parent's scale is zero, the
    // world value is stored undivided.
    auto div = [](float v, float by) { return by != 0 ? v / by : v; };
    local_scale_ = {div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z)};
  }
  // Needed even when the local values stay as they were: the new chain may hold only old stamps,
  // and the kept matrix would pass as current.
  Touch();
  owner_.OnHierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // A miss goes on to the next sibling of the same name, so "a/b" finds b under a second "a"
    // when the first has none.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(siblings.begin() + GetSiblingIndex());
  // Clamped after the removal, so the index counts places among the other siblings: moving A to 2
  // in A, B, C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::Reset() {
  local_position_ = {};
  local_rotation_ = 0;
  local_scale_ = {1, 1, 1};
  parent_ = nullptr;
  // Makes the matrix kept from the previous use stale.
  Touch();
  children_.clear();
  // clear() keeps the capacity, so an oversized list is replaced by a fresh one with the same
  // allocator.
  if (children_.capacity() > kShellChildren) {
    children_ = Children(children_.get_allocator());
    children_.reserve(kShellChildren);
  }
}

}  // namespace engine
