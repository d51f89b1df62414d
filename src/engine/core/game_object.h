#pragma once
// A scene object: name, tag, layer, active flag, transform and components. Made and destroyed
// only through its Scene.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
struct Template;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  std::shared_ptr<const bool> lifeToken() const { return alive_; }

  const std::string& name() const { return name_; }
  // Written over the kept buffer, so renaming a reused shell seldom asks the heap.
  void setName(std::string_view name) { name_.assign(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string_view tag) { tag_.assign(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Takes effect at once: colliders re-filter on the new layer.
  void setLayer(int layer);

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  // Enable or disable steps run on every component whose activity changes.
  void SetActive(bool active);

  // Marked for destruction: removed at the end of the frame, skipped by every lookup and step.
  bool isDestroyed() const { return destroyed_; }
  bool isPersistent() const { return persistent_; }
  const Template* sourceTemplate() const { return template_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled blocks align to 16");
    auto component = std::unique_ptr<T>(new (blocks_) T(std::forward<Args>(args)...));
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  // Self first, then children depth-first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    ForEachComponentInChildren<T>(includeInactive, [&found](T& t) { found.push_back(&t); });
    return found;
  }
  // Visits what GetComponentsInChildren would list, in its order, without making the list.
  template <class T, class Visit>
  void ForEachComponentInChildren(bool includeInactive, Visit&& visit) {
    if (!includeInactive && !active_in_hierarchy_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (auto* t = dynamic_cast<T*>(components_[i].get())) visit(*t);
    }
    const auto& children = transform_.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      children[i]->gameObject().ForEachComponentInChildren<T>(includeInactive, visit);
    }
  }
  // Self first, then each parent in turn.
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Sends the message to every component of this object; true when one of them answered.
  bool SendMessage(std::string_view name);

  // Called by Transform when the parent changes.
  void OnHierarchyChanged();

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void RefreshActivity();
  // A destroyed object's shell, emptied for reuse: no components, no parent, no children.
  void Park();
  // A parked shell made new: every field as a fresh object's, the buffers kept; the scene has
  // given it a life token no handle holds.
  void Revive();
  // Something still holds the life token of the object this shell was.
  bool watched() const { return alive_.use_count() > 1; }

  Scene& scene_;
  BlockRecycler& blocks_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  bool created_ = false;
  const Template* template_ = nullptr;
  // The scene's count of objects made when this one came: its place in the scene's list.
  std::uint64_t made_number_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
