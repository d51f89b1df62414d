/*
 * Keeps an object's activity in step with its hierarchy and tells its components when it changes.
 * SetActive and a changed parent both end in RefreshActivity, which walks down the tree, while
 * Attach hands a new component to the scene. Park empties a shell and Revive resets its fields, so
 * the scene can reuse it.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene),
      blocks_(scene.blocks()),
      name_(std::move(name)),
      transform_(*this, blocks_, scene.transformChanges()) {
  // Room for most objects, so a reused shell seldom grows whatever it is made into.
  name_.reserve(31);
  components_.reserve(8);
  transform_.ReserveChildren(4);
}

GameObject::~GameObject() = default;

void GameObject::Park() {
  components_.clear();
  transform_.Reset();
}

void GameObject::Revive() {
  name_.clear();
  tag_.assign("Untagged");
  layer_ = 0;
  active_self_ = active_in_hierarchy_ = true;
  destroyed_ = persistent_ = created_ = false;
  template_ = nullptr;
  *alive_ = true;
}

void GameObject::setLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  for (auto& c : components_) c->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
  if (active == active_self_) return;
  active_self_ = active;
  RefreshActivity();
}

void GameObject::OnHierarchyChanged() {
  RefreshActivity();
  for (auto& c : components_) c->OnHierarchyChanged();
}

void GameObject::RefreshActivity() {
  Transform* parent = transform_.parent();
  // A child that is active itself under an inactive parent gives false here, and true again once
  // the parent returns, because active_self_ is left alone.
  bool now = active_self_ && (!parent || parent->gameObject().active_in_hierarchy_);
  if (now != active_in_hierarchy_) {
    active_in_hierarchy_ = now;
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      // Components not yet created are left to the scene's RunCreation, which enables them after
      // OnCreate.
      if (!c.created_ || destroyed_) continue;
      if (now && c.enabled_ && !c.enable_notified_) {
        c.enable_notified_ = true;
        c.OnEnable();
        scene_.OnComponentEnabled(c);
      } else if (!now && c.enable_notified_) {
        c.enable_notified_ = false;
        c.OnDisable();
      }
    }
  }
  // By index over the live list, not a copy: activating pooled pieces must not allocate.
  const auto& children = transform_.children();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->gameObject().RefreshActivity();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // The owner must be set first: on an already created object the scene runs OnCreate inside
  // OnComponentAttached.
  ref.owner_ = this;
  components_.push_back(std::move(component));
  scene_.OnComponentAttached(ref);
}

bool GameObject::SendMessage(std::string_view name) {
  bool answered = false;
  for (std::size_t i = 0; i < components_.size(); ++i) answered |= components_[i]->OnMessage(name);
  return answered;
}

}  // namespace engine
