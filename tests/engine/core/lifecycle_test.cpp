/*
 * Checks the order in which a Scene runs the steps of its components, and what lookups and handles
 * answer while objects are created, parked, reloaded and destroyed. Recorder components write
 * their steps to one shared journal, which the tests compare with an expected list. Build hands
 * over the function that fills the scene, a reload runs it again, and Frames steps the scene
 * forward. Destruction and reloads are only requested by a call and take effect in later frames,
 * so the tests step frames before checking them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/instance_lookup.h"
#include "support/scene_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Scene;

// Shared by all recorders and outlives each test, so the fixture empties it before a test begins.
std::vector<std::string> journal;

class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnSceneReloaded() override { Note("reloaded"); }
  void OnStart() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
  // Counted instead of journalled, so the journal holds only lifecycle steps and its last entry
  // stays meaningful after many frames.
  void OnFrame() override { ++frames; }

  int frames = 0;

 private:
  void Note(const char* step) { journal.push_back(id_ + ":" + step); }
  std::string id_;
};

// Makes a child object during its own creation step.
class Spawner : public Component {
 public:
  void OnCreate() override { scene().CreateObject("spawned").AddComponent<Recorder>("spawned"); }
};

// A single manager that outlives reloads. The first one stores itself in instance and marks its
// object persistent; a later one finds another manager there and destroys its own object without
// touching instance.
class Manager : public Component {
 public:
  static inline engine::StaticValue<engine::Ref<Manager>> instance{{}};
  void OnCreate() override {
    // The first check covers an empty reference, the second lets a manager that is already the
    // stored one carry on.
    if (instance.get() && instance.get().get() != this) {
      scene().Destroy(gameObject());
      return;
    }
    instance = engine::Ref<Manager>(this);
    scene().MarkPersistent(gameObject());
  }
};

class Bound : public Component {
 public:
  static inline engine::StaticValue<engine::Ref<Bound>> cache{{}};
};

class LifecycleTest : public testing_support::SceneFixture {
 protected:
  // Runs before the test body builds its scene, so steps left by an earlier test don't show up in
  // the comparison.
  LifecycleTest() { journal.clear(); }
};

TEST_F(LifecycleTest, CreationAndEnableOfEveryObjectComeBeforeAnyStart) {
  Build([](Scene& s) {
    s.CreateObject("a").AddComponent<Recorder>("a");
    s.CreateObject("b").AddComponent<Recorder>("b");
    s.CreateObject("c").AddComponent<Spawner>();
  });
  Frames(1);
  // Create and enable run as a pair for each object, and every start waits until all objects
  // exist. The object spawned during c's creation still gets its pair before a's start, and its
  // own start comes last.
  std::vector<std::string> expected = {"a:create", "a:enable",       "b:create",
                                       "b:enable", "spawned:create", "spawned:enable",
                                       "a:start",  "b:start",        "spawned:start"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, ReloadNotifiesAfterCreationAndBeforeStartAndOnlyOnReloads) {
  Build([](Scene& s) { s.CreateObject("a").AddComponent<Recorder>("a"); });
  Frames(1);
  // Drops the steps of the first load. That the first load has no "reloaded" step shows in the
  // expected list of the creation test above.
  journal.clear();
  scene.RequestReload();
  Frames(2);
  std::vector<std::string> expected = {"a:disable", "a:destroy",  "a:create",
                                       "a:enable",  "a:reloaded", "a:start"};
  EXPECT_EQ(journal, expected);
  // The first build counts as a load too, so one reload makes two.
  EXPECT_EQ(scene.loadCount(), 2);
}

TEST_F(LifecycleTest, PersistentManagerSurvivesReloadAndDuplicateRemovesItself) {
  Build([](Scene& s) { s.CreateObject("SoundManager").AddComponent<Manager>(); });
  Manager* first = Manager::instance.get().get();
  ASSERT_NE(first, nullptr);
  // The reload runs the build function again and creates a second SoundManager beside the
  // persistent one; its OnCreate finds the first and destroys the newcomer.
  scene.RequestReload();
  Frames(2);
  EXPECT_EQ(Manager::instance.get().get(), first);
  EXPECT_EQ(scene.FindObjectsOfType<Manager>(true).size(), 1u);
  // Counts objects, not managers, so it also shows that the duplicate's object is really gone
  // after the two frames.
  EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(LifecycleTest, InstanceLookupRefindsAfterReload) {
  Build([](Scene& s) { s.CreateObject("bound").AddComponent<Bound>(); });
  Bound* before = engine::FindInstance(Bound::cache);
  ASSERT_NE(before, nullptr);
  scene.RequestReload();
  Frames(1);
  // The cached reference points at an object the reload destroyed, so the lookup has to search
  // again. The result isn't compared with before, since a new object may be given the same
  // address.
  Bound* after = engine::FindInstance(Bound::cache);
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(after->gameObject().isDestroyed());
  EXPECT_EQ(scene.FindObjectsOfType<Bound>().size(), 1u);
}

TEST_F(LifecycleTest, InstanceLookupAnswersTheFirstActiveObjectOnly) {
  Build([](Scene& s) {
    s.CreateObject("parked").AddComponent<Bound>();
    s.CreateObject("working").AddComponent<Bound>();
  });
  GameObject& parked = *scene.Find("parked");
  GameObject& working = *scene.Find("working");
  parked.SetActive(false);
  // "parked" was created first but is inactive, so the lookup passes over it.
  EXPECT_EQ(&engine::FindInstance(Bound::cache)->gameObject(), &working);
  // The cached one stops answering once it is parked in turn, and comes back when it wakes.
  working.SetActive(false);
  EXPECT_EQ(engine::FindInstance(Bound::cache), nullptr);
  parked.SetActive(true);
  EXPECT_EQ(&engine::FindInstance(Bound::cache)->gameObject(), &parked);
}

TEST_F(LifecycleTest, DestroyIsDeferredButLookupsSkipTheObjectAtOnce) {
  Build([](Scene& s) { s.CreateObject("doomed").AddComponent<Recorder>("d"); });
  Frames(1);
  GameObject* doomed = scene.Find("doomed");
  // A Ref notices when its object is removed, whereas the raw pointer would dangle after the next
  // frame.
  engine::Ref<GameObject> ref(doomed);
  scene.Destroy(*doomed);
  EXPECT_EQ(scene.Find("doomed"), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_TRUE(ref);  // still in memory until the frame ends
  Frames(1);
  EXPECT_FALSE(ref);
  // The destroy step runs when the object is removed at the end of the frame, not inside the
  // Destroy call.
  EXPECT_EQ(journal.back(), "d:destroy");
}

TEST_F(LifecycleTest, DestructionStepsRunInCreationOrderAndOthersKeepStepping) {
  Build([](Scene& s) {
    for (const char* id : {"a", "b", "c", "d"}) s.CreateObject(id).AddComponent<Recorder>(id);
  });
  Frames(1);
  journal.clear();
  // Destroyed in the order d, b, yet the expected steps run b first, because cleanup follows
  // creation order and not the order of the requests.
  scene.Destroy(*scene.Find("d"));
  scene.Destroy(*scene.Find("b"));
  Frames(2);
  std::vector<std::string> expected = {"b:disable", "b:destroy", "d:disable", "d:destroy"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(scene.objectCount(), 2u);
  EXPECT_EQ(scene.componentCount(), 2u);
  // One frame before the destruction and two after it make three: removing neighbours must neither
  // skip a survivor nor step it twice.
  for (Recorder* left : scene.FindObjectsOfType<Recorder>()) EXPECT_EQ(left->frames, 3);
}

// An object destroyed by another's destruction step still gets its own steps, and its handles
// answer "gone" once it is removed.
TEST_F(LifecycleTest, ObjectDestroyedDuringCleanupIsRemovedInTurn) {
  struct Taker : Component {
    // Has to be set before this component's object is destroyed, as OnDestroy dereferences it
    // without a check.
    GameObject* other = nullptr;
    void OnDestroy() override { scene().Destroy(*other); }
  };
  Build([](Scene& s) {
    s.CreateObject("first").AddComponent<Taker>();
    s.CreateObject("second").AddComponent<Recorder>("second");
  });
  GameObject* second = scene.Find("second");
  scene.Find("first")->GetComponent<Taker>()->other = second;
  engine::Ref<GameObject> ref(second);
  Frames(1);
  scene.Destroy(*scene.Find("first"));
  // One frame must clean up both objects, although the second is only marked while the first is
  // being destroyed.
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal.back(), "second:destroy");
  EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, DeactivationRunsDisableAndStopsFrameSteps) {
  Build([](Scene& s) {
    auto& parent = s.CreateObject("parent");
    s.CreateObject("child", &parent).AddComponent<Recorder>("child");
  });
  Frames(2);
  GameObject* parent = scene.Find("parent");
  auto* recorder = parent->GetComponentInChildren<Recorder>();
  int frames = recorder->frames;
  // Only the parent is switched off; the child stops stepping, drops out of Find and gets its
  // disable step because of it.
  parent->SetActive(false);
  Frames(3);
  EXPECT_EQ(recorder->frames, frames);
  EXPECT_EQ(scene.Find("child"), nullptr);
  EXPECT_EQ(journal.back(), "child:disable");
  parent->SetActive(true);
  // No frame runs between SetActive and this check, so the enable step happens inside the call.
  EXPECT_EQ(journal.back(), "child:enable");
}

TEST_F(LifecycleTest, TemplatesNameClonesAndCopiesComeFromTheTemplate) {
  // The recipe is a function that builds onto a fresh root, so a child added here belongs to each
  // instance made from it.
  const auto& recipe = scene.templates().Add("Hero", [](GameObject& root) {
    root.setTag("Hero");
    root.scene().CreateObject("Body", &root);
  });
  Build([](Scene&) {});
  GameObject& hero = scene.Instantiate(recipe, engine::Vec3{5, 6, 0});
  EXPECT_EQ(hero.name(), "Hero (Clone)");
  EXPECT_EQ(hero.transform().position(), (engine::Vec3{5, 6, 0}));
  ASSERT_NE(hero.transform().Find("Body"), nullptr);
  // Copies an instance rather than the recipe. The name gains a second "(Clone)", but the source
  // is still the original recipe, and a single child shows that Body was not added twice.
  GameObject& copy = scene.Instantiate(hero);
  EXPECT_EQ(copy.name(), "Hero (Clone) (Clone)");
  EXPECT_EQ(copy.sourceTemplate(), &recipe);
  EXPECT_EQ(copy.tag(), "Hero");
  EXPECT_EQ(copy.transform().childCount(), 1);
}

TEST_F(LifecycleTest, MessagesReachComponentsThatAnswerThem) {
  struct Hider : Component {
    int hidden = 0;
    // The count rises only when the name matches, as && stops early otherwise. ++hidden yields at
    // least 1 here, so a handled message answers true, and "Show" leaves the count alone.
    bool OnMessage(std::string_view name) override { return name == "Hide" && ++hidden; }
  };
  Build([](Scene& s) { s.CreateObject("panel").AddComponent<Hider>(); });
  GameObject* panel = scene.Find("panel");
  EXPECT_TRUE(panel->SendMessage("Hide"));
  EXPECT_FALSE(panel->SendMessage("Show"));
  EXPECT_EQ(panel->GetComponent<Hider>()->hidden, 1);
}

}  // namespace
