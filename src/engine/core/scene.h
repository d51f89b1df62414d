#pragma once
// The one game scene: owns every object, builds and reloads it, runs the frame loop, and holds the
// clock, input, random generator, scheduler, templates, layers and the subsystems' services.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/detail/change_clock.h"
#include "engine/core/detail/component_list.h"
#include "engine/core/detail/scheduler.h"
#include "engine/core/frame_hook.h"
#include "engine/core/frame_profile.h"
#include "engine/core/game_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/layer_table.h"
#include "engine/core/random.h"
#include "engine/core/template_library.h"

namespace engine {

class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // The scene the game runs in; the instance lookups of the game's managers search it.
  static Scene* Current();

  GameClock& clock() { return clock_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  TemplateLibrary& templates() { return templates_; }
  LayerTable& layers() { return layers_; }
  // Where components' memory is kept between one object and the next.
  BlockRecycler& blocks() { return blocks_; }
  // Stamps every transform change, so readers can skip what has not moved since they looked.
  ChangeClock& transformChanges() { return transform_changes_; }

  // The recipe that builds the scene's objects; Load runs it the first time, reloads again.
  void SetBuilder(std::function<void(Scene&)> builder) { builder_ = std::move(builder); }
  void Load();
  // Reloads at the end of this frame: every object but the persistent ones is destroyed.
  void RequestReload() { reload_requested_ = true; }
  int loadCount() const { return load_count_; }
  // Some object made has not had its creation steps yet (a build is open or running them).
  bool creationPending() const { return build_depth_ > 0 || creating_ > 0; }
  // Removes every object at once, persistent ones too (shutdown, before the subsystems go).
  void DestroyAll();

  // Destroyed objects' shells are reused, so steady play makes objects without the heap.
  GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& recipe, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& recipe, Vec3 position, GameObject* parent = nullptr);
  // A fresh copy built from the original's template (or an empty object when it has none).
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  void Destroy(GameObject& object);
  void MarkPersistent(GameObject& object);

  // Lookups skip objects marked for destruction.
  GameObject* Find(std::string_view name) const;  // active objects only
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->active_in_hierarchy_)) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->active_in_hierarchy_)) continue;
      for (auto* t : o->GetComponents<T>()) found.push_back(t);
    }
    return found;
  }
  std::size_t objectCount() const { return objects_.size(); }
  // Grows with every object marked for destruction: a reader can tell whether any was since.
  std::uint64_t destructionsMarked() const { return destructions_marked_; }
  std::size_t componentCount() const { return components_.size(); }

  // One frame, in the loop's fixed order; the driver fed this frame's input beforehand.
  void RunFrame(float realDelta);

  // Where the frames' wall time went, phase by phase (measurement only).
  FrameProfile& profile() { return profile_; }

  void AddHook(FrameHook& hook) { hooks_.push_back(&hook); }
  void RemoveHook(FrameHook& hook) { std::erase(hooks_, &hook); }
  template <class T>
  void AddService(T& service) {
    services_.emplace_back(ServiceKey<std::remove_cv_t<T>>(), &service);
  }
  template <class T>
  T* TryService() const {
    for (auto& [key, ptr] : services_) {
      if (key == ServiceKey<std::remove_cv_t<T>>()) return static_cast<T*>(ptr);
    }
    return nullptr;
  }
  template <class T>
  T& Service() const {
    return *TryService<T>();
  }

  // Called by GameObject and Component.
  void OnComponentAttached(Component& component);
  void OnComponentEnabled(Component& component);

 private:
  // Shells and spare life tokens are first made this many at a time.
  static constexpr std::size_t kFirstBatch = 64;
  class BuildScope;
  // One address per service type: lookups compare it instead of type names.
  template <class T>
  static const void* ServiceKey() {
    static constexpr char key = 0;
    return &key;
  }
  void RunCreation(GameObject& object);
  void RunPendingStarts();
  void RunPhysicsSteps();
  template <class Step>
  void ForEachLiveComponent(ComponentList& steppers, unsigned stepBit, Step step);
  void MarkDestroyed(GameObject& object);
  void RemoveDestroyed();
  void DropComponents(const std::vector<GameObject*>& doomed);
  void Remove(GameObject& object);
  void PerformReload();
  void BuildScene();
  GameObject& TakeShell();
  void MakeShells();
  void RenewLifeToken(GameObject& shell);
  void ParkRemoved(const std::vector<GameObject*>& doomed);

  // First, so it outlives everything that keeps blocks: routine frames, components, shells.
  BlockRecycler blocks_;
  ChangeClock transform_changes_;
  GameClock clock_;
  Input input_;
  Random random_;
  Scheduler scheduler_;
  TemplateLibrary templates_;
  LayerTable layers_;
  std::function<void(Scene&)> builder_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> shells_;
  // Life tokens no object wears: held by handles to gone objects, or free for a watched shell.
  std::vector<std::shared_ptr<bool>> spare_tokens_;
  ComponentList components_;
  // Per step, the components that may have it, in attach order: a component whose base step
  // ran (it has none of its own) leaves the list, so a pass visits only those that step.
  ComponentList physics_steppers_;
  ComponentList frame_steppers_;
  ComponentList after_frame_steppers_;
  std::vector<Component*> pending_start_;
  std::vector<GameObject*> under_construction_;
  std::vector<GameObject*> built_;
  // Marked for destruction since the last cleanup, in marking order.
  std::vector<GameObject*> marked_;
  std::vector<GameObject*> doomed_;
  std::vector<std::uint64_t> gone_components_;
  std::uint64_t objects_made_ = 0;
  std::uint64_t destructions_marked_ = 0;
  std::uint64_t components_attached_ = 0;
  int build_depth_ = 0;
  int creating_ = 0;
  bool reload_requested_ = false;
  int load_count_ = 0;
  std::vector<FrameHook*> hooks_;
  FrameProfile profile_;
  std::vector<std::pair<const void*, void*>> services_;
};

}  // namespace engine
