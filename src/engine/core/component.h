#pragma once
// A component: settings, private state and the steps the frame loop calls. Every game class is one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/collision.h"
#include "engine/core/detail/recycled.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// Made by GameObject::AddComponent in a block of the scene's recycler.
class Component : public Recycled {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  std::shared_ptr<const bool> lifeToken() const;

  bool enabled() const { return enabled_; }
  // Enable and disable steps follow when the object is active.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs this component's operation `name` after `delay` seconds of game time; dies with the
  // object.
  void Invoke(std::string name, float delay, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
  // Runs at once up to its first wait, then resumes on game time; dies with the object.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Steps, called by the frame loop.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnSceneReloaded() {}
  virtual void OnStart() {}
  // The base versions of the three per-frame steps note that the component has none, so the
  // loop stops calling them: most components use one step or none.
  virtual void OnFrame() { steps_ &= ~kFrameStep; }
  virtual void OnAfterFrame() { steps_ &= ~kAfterFrameStep; }
  virtual void OnPhysics() { steps_ &= ~kPhysicsStep; }
  virtual void OnCollisionEntry(const Collision& /*collision*/) {}
  virtual void OnTriggerEntry(GameObject& /*other*/) {}
  virtual void OnDestroy() {}
  // The object's physics layer or activity changed; colliders re-filter here.
  virtual void OnLayerChanged() {}
  virtual void OnHierarchyChanged() {}
  // A message by name; answers true when this component knows it.
  virtual bool OnMessage(std::string_view /*name*/) { return false; }

 private:
  friend class GameObject;
  friend class Scene;
  friend struct Routine::promise_type;
  static constexpr unsigned kFrameStep = 1, kAfterFrameStep = 2, kPhysicsStep = 4;
  GameObject* owner_ = nullptr;
  // The scene's count of attaches when this one came: its place in the scene's lists.
  std::uint64_t attach_number_ = 0;
  unsigned steps_ = kFrameStep | kAfterFrameStep | kPhysicsStep;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enable_notified_ = false;
};

}  // namespace engine
