/*
 * Owns the scene's objects and drives them frame by frame. Objects come from emptied shells, have
 * their components created once the outermost build scope ends, and take part in steps only after
 * RunPendingStarts has started them. RunFrame fixes the order in which components, hooks and the
 * scheduler run. Destroy only marks; RemoveDestroyed later runs the disable and destroy steps,
 * purges the lists and parks the shells. The object list stays sorted by made_number_, which
 * removal relies on.
 */
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

namespace {
// The live scene, set by the scene itself; not a resettable class-level value, since tests reset
// those while their scene lives.
Scene* current_scene = nullptr;
// At 0.02 s a step, one frame simulates at most 0.16 s of game time.
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

// While a scope is open, new objects wait; the outermost scope's end runs their creation steps,
// so a whole scene or template tree exists before any of its components is created.
class Scene::BuildScope {
 public:
  explicit BuildScope(Scene& scene) : scene_(scene) { ++scene_.build_depth_; }
  ~BuildScope() {
    if (--scene_.build_depth_ > 0) return;
    // Borrow the kept buffer, so the list keeps its capacity (a nested build starts empty).
    std::vector<GameObject*> built;
    // The two swaps take the waiting objects and leave an empty list with kept capacity in their
    // place, so a creation step that opens a build of its own does not disturb this loop.
    built.swap(scene_.built_);
    built.swap(scene_.under_construction_);
    ++scene_.creating_;
    for (GameObject* object : built) {
      // An earlier creation step may have destroyed this object, as a duplicate persistent manager
      // does to its own.
      if (!object->destroyed_) scene_.RunCreation(*object);
    }
    --scene_.creating_;
    built.clear();
    scene_.built_.swap(built);
  }

 private:
  Scene& scene_;
};

Scene::Scene() {
  current_scene = this;
}

Scene::~Scene() {
  // Runs before the pointer is cleared, so disable and destroy steps can still reach this scene
  // through Current.
  DestroyAll();
  if (current_scene == this) current_scene = nullptr;
}

void Scene::DestroyAll() {
  for (auto& o : objects_) MarkDestroyed(*o);
  RemoveDestroyed();
}

Scene* Scene::Current() {
  return current_scene;
}

void Scene::Load() {
  BuildScene();
}

void Scene::BuildScene() {
  ++load_count_;
  if (!builder_) return;
  BuildScope scope(*this);
  builder_(*this);
}

GameObject& Scene::TakeShell() {
  if (shells_.empty()) MakeShells();
  // A shell whose last object is still watched needs another life token: prefer an unwatched
  // one among the last few.
  std::size_t last = shells_.size() - 1;
  // Looks back over at most 32 shells and stops once the last one is unwatched.
  for (std::size_t i = last; i > 0 && last - i < 32 && shells_[last]->watched(); --i) {
    if (!shells_[i - 1]->watched()) std::swap(shells_[i - 1], shells_[last]);
  }
  objects_.push_back(std::move(shells_.back()));
  shells_.pop_back();
  // Must come before Revive, which sets the token to true: on the old token, handles to the
  // removed object would come alive again and point at the new one.
  if (objects_.back()->watched()) RenewLifeToken(*objects_.back());
  objects_.back()->Revive();
  objects_.back()->made_number_ = objects_made_++;
  return *objects_.back();
}

// In batches of half the scene, so a crowd bigger than any before finds its shells made early.
void Scene::MakeShells() {
  std::size_t batch = std::max(kFirstBatch, objects_.size() / 2);
  for (std::size_t i = 0; i < batch; ++i) {
    shells_.push_back(std::make_unique<GameObject>(*this, std::string()));
  }
  // Either list may come to hold every shell made: neither grows until the next batch.
  objects_.reserve(objects_.size() + shells_.size());
  shells_.reserve(objects_.size() + shells_.size());
}

// The handles of the object the shell was keep its token, which answers "gone"; the shell wears
// a spare that no handle holds. Spares are made in growing batches, so they peak early in play.
void Scene::RenewLifeToken(GameObject& shell) {
  auto unheld = [](const std::shared_ptr<bool>& token) { return token.use_count() == 1; };
  auto spare = std::find_if(spare_tokens_.begin(), spare_tokens_.end(), unheld);
  if (spare == spare_tokens_.end()) {
    std::size_t batch = std::max(kFirstBatch, spare_tokens_.size());
    for (std::size_t i = 0; i < batch; ++i) spare_tokens_.push_back(std::make_shared<bool>());
    spare = spare_tokens_.end() - 1;
  }
  // The old token joins the spares still reading false and can be worn again once its last handle
  // lets go.
  std::swap(*spare, shell.alive_);
}

GameObject& Scene::CreateObject(std::string_view name, GameObject* parent) {
  GameObject& ref = TakeShell();
  ref.name_.assign(name);
  if (parent) ref.transform().SetParent(&parent->transform(), false);
  if (build_depth_ > 0) {
    under_construction_.push_back(&ref);
  } else {
    // The object has no components yet; those added later are created one by one as they are
    // attached.
    RunCreation(ref);
  }
  return ref;
}

GameObject& Scene::Instantiate(const Template& recipe, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = CreateObject(recipe.name, parent);
  root.name_.append(" (Clone)");
  root.template_ = &recipe;
  recipe.build(root);
  return root;
}

GameObject& Scene::Instantiate(const Template& recipe, Vec3 position, GameObject* parent) {
  // Holds the inner Instantiate's creation steps back until the position is set, so OnCreate
  // already sees it.
  BuildScope scope(*this);
  GameObject& root = Instantiate(recipe, parent);
  root.transform().setPosition(position);
  return root;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& copy = CreateObject(original.name(), parent);
  copy.name_.append(" (Clone)");
  copy.template_ = original.template_;
  // Components are built afresh from the template, not copied, so the original's current component
  // state does not carry over; without a template only name, position and rotation do.
  if (copy.template_) copy.template_->build(copy);
  copy.transform().setPosition(original.transform().position());
  copy.transform().setRotation(original.transform().rotation());
  return copy;
}

// Both created_ flags are set before OnCreate, so a component attached during that call is created
// at once by a nested run and skipped here. The loop goes by index because the vector may grow.
// OnCreate may also destroy, disable or already enable the object, hence the checks before
// OnEnable.
void Scene::RunCreation(GameObject& object) {
  object.created_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.created_) continue;
    c.created_ = true;
    c.OnCreate();
    if (!object.destroyed_ && c.isActiveAndEnabled() && !c.enable_notified_) {
      c.enable_notified_ = true;
      c.OnEnable();
      pending_start_.push_back(&c);
    }
  }
}

void Scene::OnComponentAttached(Component& component) {
  component.attach_number_ = components_attached_++;
  components_.Add(component, component.attach_number_);
  physics_steppers_.Add(component, component.attach_number_);
  frame_steppers_.Add(component, component.attach_number_);
  after_frame_steppers_.Add(component, component.attach_number_);
  // On a created object OnCreate and OnEnable run before AddComponent returns, so what the caller
  // sets afterwards comes too late for them.
  if (component.owner_->created_) RunCreation(*component.owner_);
}

void Scene::OnComponentEnabled(Component& component) {
  if (!component.started_) pending_start_.push_back(&component);
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  MarkDestroyed(object);
}

void Scene::MarkDestroyed(GameObject& object) {
  // Children are visited even when the parent is already marked, but no object enters the list
  // twice.
  if (!object.destroyed_) {
    marked_.push_back(&object);
    ++destructions_marked_;
  }
  object.destroyed_ = true;
  for (Transform* child : object.transform().children()) MarkDestroyed(child->gameObject());
}

void Scene::MarkPersistent(GameObject& object) {
  // Detached first, since marking a former parent for destruction on reload would also mark its
  // children.
  object.transform().SetParent(nullptr);
  std::function<void(GameObject&)> mark = [&mark](GameObject& o) {
    o.persistent_ = true;
    for (Transform* child : o.transform().children()) mark(child->gameObject());
  };
  mark(object);
}

GameObject* Scene::Find(std::string_view name) const {
  for (auto& o : objects_) {
    if (!o->destroyed_ && o->active_in_hierarchy_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_) {
    if (!o->destroyed_ && o->active_in_hierarchy_ && o->tag_ == tag) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (auto& o : objects_) {
    if (!o->destroyed_ && o->active_in_hierarchy_ && o->tag_ == tag) found.push_back(o.get());
  }
  return found;
}

void Scene::RunPendingStarts() {
  // The size is read again each round, so components queued by an OnStart start in the same pass.
  // Inactive ones are dropped from the queue; reactivating their object queues them again through
  // OnComponentEnabled.
  for (std::size_t i = 0; i < pending_start_.size(); ++i) {
    Component* c = pending_start_[i];
    if (c->started_ || c->owner_->destroyed_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->OnStart();
  }
  pending_start_.clear();
}

template <class Step>
void Scene::ForEachLiveComponent(ComponentList& steppers, unsigned stepBit, Step step) {
  auto lacks = [stepBit](const Component* c) { return !(c->steps_ & stepBit); };
  bool lost = false;
  // The count is fixed up front, so components attached during the pass wait for the next one.
  // Those that lose their step bit in the call are erased only after the loop, which keeps the
  // indices valid.
  std::size_t count = steppers.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = steppers[i];
    if (!c->started_ || !c->enabled_) continue;
    if (c->owner_->destroyed_ || !c->owner_->active_in_hierarchy_) continue;
    step(*c);
    lost |= lacks(c);
  }
  if (lost) steppers.EraseIf(lacks);
}

void Scene::RunPhysicsSteps() {
  // At 60 frames a second and time scale 1, the first frame takes no step and the next five take
  // one each.
  int steps = clock_.TakeDuePhysicsSteps(kMaxPhysicsStepsPerFrame);
  for (int i = 0; i < steps; ++i) {
    ForEachLiveComponent(physics_steppers_, Component::kPhysicsStep,
                         [](Component& c) { c.OnPhysics(); });
    for (FrameHook* hook : hooks_) hook->OnPhysicsStep(GameClock::kFixedDelta);
    // Lets what this step spawned take part in the next step of the same frame.
    RunPendingStarts();
  }
}

void Scene::RunFrame(float realDelta) {
  using P = FrameProfile;
  profile_.BeginFrame();
  clock_.BeginFrame(realDelta);
  RunPendingStarts();
  profile_.Lap(P::kFrameSteps);
  RunPhysicsSteps();
  profile_.Lap(P::kPhysics);
  RunPendingStarts();
  profile_.Lap(P::kFrameSteps);
  for (FrameHook* hook : hooks_) hook->OnInput(realDelta);
  profile_.Lap(P::kInput);
  ForEachLiveComponent(frame_steppers_, Component::kFrameStep, [](Component& c) { c.OnFrame(); });
  // Calls and routines see the state the frame steps left. What they spawn is started in the next
  // frame, so it misses this frame's after-frame steps.
  scheduler_.Advance(clock_.time());
  profile_.Lap(P::kFrameSteps);
  for (FrameHook* hook : hooks_) hook->OnTweens(clock_.deltaTime(), clock_.unscaledDeltaTime());
  profile_.Lap(P::kTweens);
  ForEachLiveComponent(after_frame_steppers_, Component::kAfterFrameStep,
                       [](Component& c) { c.OnAfterFrame(); });
  profile_.Lap(P::kFrameSteps);
  for (FrameHook* hook : hooks_) hook->OnDraw();
  profile_.Lap(P::kDraw);
  RemoveDestroyed();
  if (reload_requested_) {
    // Cleared before the reload, so a request made while the new scene is being built is kept for
    // the next frame.
    reload_requested_ = false;
    PerformReload();
  }
  profile_.Lap(P::kCleanup);
  for (FrameHook* hook : hooks_) hook->OnFrameEnd(realDelta);
  profile_.Lap(P::kAudio);
}

// Every component is disabled before the first one is destroyed, so an OnDestroy never meets a
// sibling still enabled. The life token turns false last, which keeps handles to the object
// working during these steps.
void Scene::Remove(GameObject& object) {
  for (auto& c : object.components_) {
    if (c->enable_notified_) {
      c->enable_notified_ = false;
      c->OnDisable();
    }
  }
  for (auto& c : object.components_) {
    if (c->created_) c->OnDestroy();
  }
  scheduler_.DropObject(object);
  *object.alive_ = false;
}

void Scene::RemoveDestroyed() {
  // Destruction steps may destroy further objects: repeat until nothing is left marked.
  while (!marked_.empty()) {
    // Borrow the kept list, so a steady frame allocates nothing (a nested call starts empty).
    std::vector<GameObject*> doomed;
    doomed.swap(doomed_);
    doomed.swap(marked_);
    // In the order they were made, which is their order in the scene's list.
    std::sort(doomed.begin(), doomed.end(), [](const GameObject* a, const GameObject* b) {
      return a->made_number_ < b->made_number_;
    });
    for (GameObject* o : doomed) Remove(*o);
    for (GameObject* o : doomed) {
      Transform* parent = o->transform().parent();
      // Only the top of a doomed tree has to leave a surviving parent; links between doomed
      // objects go when Park resets them.
      if (parent && !parent->gameObject().destroyed_) o->transform().SetParent(nullptr, false);
    }
    // Must precede ParkRemoved, which frees the components these lists still point to.
    DropComponents(doomed);
    std::erase_if(under_construction_, [](GameObject* o) { return o->destroyed_; });
    ParkRemoved(doomed);
    doomed.clear();
    doomed_.swap(doomed);
  }
}

void Scene::DropComponents(const std::vector<GameObject*>& doomed) {
  std::erase_if(pending_start_, [](Component* c) { return c->owner_->destroyed_; });
  gone_components_.clear();
  for (GameObject* o : doomed) {
    for (auto& c : o->components_) gone_components_.push_back(c->attach_number_);
  }
  std::sort(gone_components_.begin(), gone_components_.end());
  components_.Drop(gone_components_);
  physics_steppers_.Drop(gone_components_);
  frame_steppers_.Drop(gone_components_);
  after_frame_steppers_.Drop(gone_components_);
}

// Removed objects give up their components and wait, emptied, for the next CreateObject.
void Scene::ParkRemoved(const std::vector<GameObject*>& doomed) {
  if (doomed.empty()) return;
  auto before = [](const std::unique_ptr<GameObject>& o, std::uint64_t number) {
    return o->made_number_ < number;
  };
  // Both lists ascend by made_number_, so one pass closes the gaps from the first doomed object
  // on. With objects 1 to 5 and 2 and 4 doomed, 3 moves into the slot of 2 and 5 into that of 3.
  auto kept =
      std::lower_bound(objects_.begin(), objects_.end(), doomed.front()->made_number_, before);
  auto next = doomed.begin();
  for (auto o = kept; o != objects_.end(); ++o) {
    if (next != doomed.end() && o->get() == *next) {
      ++next;
      (*o)->Park();
      shells_.push_back(std::move(*o));
    } else {
      if (kept != o) *kept = std::move(*o);
      ++kept;
    }
  }
  objects_.erase(kept, objects_.end());
}

void Scene::PerformReload() {
  for (auto& o : objects_) {
    if (!o->persistent_) MarkDestroyed(*o);
  }
  RemoveDestroyed();
  BuildScene();
  // Taken after the build, so the new scene's components get OnSceneReloaded as well as the
  // persistent ones, but any attached during these calls do not.
  std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->created_ && !c->owner_->destroyed_) c->OnSceneReloaded();
  }
}

}  // namespace engine
