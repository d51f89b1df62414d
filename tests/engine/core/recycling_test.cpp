/*
 * Checks that the memory of destroyed objects, components, routines and containers is used again
 * without carrying old state along. The scene tests destroy something, run a frame so that the
 * destruction goes through, then create again: equal addresses prove the reuse, while state and
 * handles prove the fresh start. The recycler tests drive the block store directly and count the
 * blocks it keeps. Which shell or block comes back depends on what was given up before, so an
 * extra creation or destruction between the steps can break an address check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/recycling_allocator.h"
#include "engine/core/ref.h"
#include "support/scene_fixture.h"

namespace {

using engine::GameObject;

// Logs its lifecycle calls in order, so a reused component that skips or repeats one shows it in
// the steps. The hits change only by a test's hand, as a mark that must not survive reuse.
class Counter : public engine::Component {
 public:
  void OnCreate() override { steps.push_back("create"); }
  void OnEnable() override { steps.push_back("enable"); }
  void OnStart() override { steps.push_back("start"); }
  void OnFrame() override { ++frames; }

  std::vector<std::string> steps;
  int frames = 0;
  int hits = 0;
};

// Counts once on each side of a wait, so a finished routine adds exactly two. The wait makes it a
// coroutine, whose frame is the memory the routine test follows.
class Blinker : public engine::Component {
 public:
  engine::Routine Blink() {
    ++blinks;
    co_await engine::WaitSeconds{0};
    ++blinks;
  }
  int blinks = 0;
};

class RecyclingTest : public testing_support::SceneFixture {
 protected:
  RecyclingTest() {
    spark = &scene.templates().Add("Spark", [](GameObject& root) {
      root.AddComponent<Counter>();
      root.scene().CreateObject("glow", &root);
    });
  }
  // A copy that has lived: played frames, changed every setting a game changes.
  GameObject& WornCopy() {
    GameObject& copy = scene.Instantiate(*spark, {5, 6, 0});
    Frames(2);
    copy.setTag("Hot");
    copy.setLayer(3);
    copy.transform().setLocalScale({2, 2, 2});
    copy.transform().setRotation(45);
    copy.GetComponent<Counter>()->hits = 7;
    // A second child beside the template's glow: the worn copy now fills three shells, and a new
    // copy must still come out with one child.
    scene.CreateObject("spark", &copy);
    return copy;
  }

  const engine::Template* spark = nullptr;
};

TEST_F(RecyclingTest, ACopyMadeInADestroyedCopysPlaceIsLikeAFreshOne) {
  GameObject& worn = WornCopy();
  Counter* wornCounter = worn.GetComponent<Counter>();
  // The new copy may land in any of the old copy's shells, so root and children are collected
  // while they are still alive.
  std::set<const GameObject*> shells{&worn};
  for (engine::Transform* child : worn.transform().children()) shells.insert(&child->gameObject());
  engine::Ref<GameObject> old(&worn);
  scene.Destroy(worn);
  Frames(1);
  ASSERT_FALSE(old);

  GameObject& copy = scene.Instantiate(*spark);
  auto* counter = copy.GetComponent<Counter>();
  // Made new in the destroyed copy's shells and block.
  EXPECT_TRUE(shells.contains(&copy));
  // The old pointer serves only as an address here; the component it pointed to is gone.
  EXPECT_EQ(counter, wornCounter);
  EXPECT_FALSE(old);  // a handle to the destroyed copy still answers "gone"
  EXPECT_TRUE(engine::Ref<GameObject>(&copy));
  EXPECT_EQ(copy.name(), "Spark (Clone)");
  EXPECT_EQ(copy.tag(), "Untagged");
  EXPECT_EQ(copy.layer(), 0);
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_FALSE(copy.isDestroyed());
  EXPECT_EQ(copy.sourceTemplate(), spark);
  EXPECT_EQ(copy.transform().position(), engine::Vec3(0, 0, 0));
  EXPECT_EQ(copy.transform().rotation(), 0);
  EXPECT_EQ(copy.transform().localScale(), engine::Vec3(1, 1, 1));
  EXPECT_EQ(copy.transform().parent(), nullptr);
  ASSERT_EQ(copy.transform().childCount(), 1);
  GameObject& glow = copy.transform().GetChild(0)->gameObject();
  EXPECT_TRUE(shells.contains(&glow));
  EXPECT_EQ(glow.name(), "glow");
  EXPECT_EQ(glow.transform().childCount(), 0);
  EXPECT_EQ(copy.components().size(), 1u);
  EXPECT_EQ(counter->hits, 0);
  // The start step must wait for the next frame, as for a new component, although the old one in
  // this block had already started.
  EXPECT_EQ(counter->steps, (std::vector<std::string>{"create", "enable"}));
  Frames(1);
  EXPECT_EQ(counter->steps, (std::vector<std::string>{"create", "enable", "start"}));
  EXPECT_EQ(counter->frames, 1);
  EXPECT_EQ(scene.objectCount(), 2u);
}

TEST_F(RecyclingTest, AShellStillWatchedWearsATokenThatAHandleLetGo) {
  auto destroyWatched = [this](GameObject& object) {
    // The handle is made before the destruction and returned, so it goes on holding the dead
    // object's token.
    engine::Ref<GameObject> watch(&object);
    scene.Destroy(object);
    Frames(1);
    return watch;
  };
  GameObject& object = scene.CreateObject("first");
  const bool* firstToken = object.lifeToken().get();
  auto first = destroyWatched(object);
  GameObject& second = scene.CreateObject("second");
  EXPECT_FALSE(first);  // the shell took another token
  // Frees the first token while the second object still wears its own. The third then finds the
  // second token held by its handle and the first one free.
  first.reset();
  auto watch = destroyWatched(second);
  GameObject& third = scene.CreateObject("third");
  EXPECT_EQ(&third, &object);
  EXPECT_FALSE(watch);
  EXPECT_TRUE(engine::Ref<GameObject>(&third));
  EXPECT_EQ(third.lifeToken().get(), firstToken);  // let go by its handle, so worn again
}

TEST_F(RecyclingTest, AShellTakenWhileEveryNearOneIsWatchedLeavesTheirHandlesGone) {
  // More watched shells than a new object looks past for one no handle watches.
  std::vector<engine::Ref<GameObject>> watches;
  std::set<const GameObject*> shells;
  for (int i = 0; i < 40; ++i) {
    GameObject& object = scene.CreateObject("watched");
    watches.emplace_back(&object);
    shells.insert(&object);
    // The frame runs once after the loop, so forty watched shells pile up instead of one being
    // reused each time.
    scene.Destroy(object);
  }
  Frames(1);
  GameObject& fresh = scene.CreateObject("fresh");
  ASSERT_TRUE(shells.contains(&fresh));
  for (const engine::Ref<GameObject>& watch : watches) EXPECT_FALSE(watch);
  EXPECT_TRUE(engine::Ref<GameObject>(&fresh));
}

TEST_F(RecyclingTest, AChildDestroyedAloneLeavesItsParentAndComesBackWithout) {
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  scene.Destroy(child);
  Frames(1);
  EXPECT_EQ(parent.transform().childCount(), 0);
  GameObject& next = scene.CreateObject("next");
  EXPECT_EQ(&next, &child);
  // The shell last hung under the parent, so a link left behind would show here.
  EXPECT_EQ(next.transform().parent(), nullptr);
  EXPECT_EQ(scene.Find("next"), &next);
  EXPECT_EQ(scene.Find("child"), nullptr);
}

TEST_F(RecyclingTest, AComponentsRoutineFrameIsKeptForItsNextRoutine) {
  auto& blinker = scene.CreateObject("blinker").AddComponent<Blinker>();
  blinker.StartRoutine(blinker.Blink());
  Frames(2);
  EXPECT_EQ(blinker.blinks, 2);
  std::size_t kept = scene.blocks().keptBlocks();  // the finished routine's frame among them
  blinker.StartRoutine(blinker.Blink());
  EXPECT_EQ(scene.blocks().keptBlocks(), kept - 1);  // taken again
  Frames(2);
  EXPECT_EQ(blinker.blinks, 4);
  // The second routine gave its frame back as well, so repeated routines do not use up the store.
  EXPECT_EQ(scene.blocks().keptBlocks(), kept);
}

TEST_F(RecyclingTest, ALongChildListOfADestroyedObjectServesTheNextLongList) {
  auto crowd = [this](const char* name) -> GameObject& {
    GameObject& parent = scene.CreateObject(name);
    for (int i = 0; i < 40; ++i) scene.CreateObject("child", &parent);
    return parent;
  };
  GameObject& first = crowd("first");
  // Read only once all forty children are in, since a growing list moves its buffer. The second
  // crowd is as large, so it needs the same room.
  const engine::Transform* const* list = first.transform().children().data();
  scene.Destroy(first);
  Frames(1);
  GameObject& second = crowd("second");
  EXPECT_EQ(second.transform().children().data(), list);
  EXPECT_EQ(second.transform().childCount(), 40);
}

TEST(BlockRecyclerTest, KeepsBlocksBySizeAndLeavesLargeOnesToTheHeap) {
  engine::BlockRecycler blocks;
  void* small = engine::BlockRecycler::Take(&blocks, 40);
  std::size_t spares = blocks.keptBlocks();  // the rest of its class's first slab
  // Giving back names no recycler: the block itself must lead to where it came from.
  engine::BlockRecycler::Give(small);
  EXPECT_EQ(blocks.keptBlocks(), spares + 1);
  void* other = engine::BlockRecycler::Take(&blocks, 100);
  EXPECT_NE(other, small);                                     // another size class
  EXPECT_EQ(engine::BlockRecycler::Take(&blocks, 33), small);  // same class: reused first
  engine::BlockRecycler::Give(small);
  engine::BlockRecycler::Give(other);
  std::size_t kept = blocks.keptBlocks();
  // Neither a block this large nor one taken without a recycler joins the kept ones, so the count
  // stays as it was.
  engine::BlockRecycler::Give(engine::BlockRecycler::Take(&blocks, 1 << 16));
  engine::BlockRecycler::Give(engine::BlockRecycler::Take(nullptr, 40));
  EXPECT_EQ(blocks.keptBlocks(), kept);
}

TEST(BlockRecyclerTest, AClassThatRunsDryGrowsByAsManyBlocksAsItHasMade) {
  engine::BlockRecycler blocks;
  std::size_t start = blocks.keptBlocks();  // every class's first slab
  std::vector<void*> taken;
  // Each take from the first slab lowers the count by one, until the take that finds it empty adds
  // a slab and breaks the equality. With a slab of 4, the fifth take leaves start - 4 + 4 - 1,
  // which is start - 1; giving all five back makes start + 4.
  do {
    taken.push_back(engine::BlockRecycler::Take(&blocks, 48));
  } while (blocks.keptBlocks() == start - taken.size());
  std::size_t made = taken.size() - 1;  // the first slab, before the take that ran dry
  EXPECT_GT(made, 1u);
  EXPECT_EQ(blocks.keptBlocks(), start - 1);  // a second slab as large as the first
  for (void* block : taken) engine::BlockRecycler::Give(block);
  EXPECT_EQ(blocks.keptBlocks(), start + made);
}

TEST(BlockRecyclerTest, AFreshContainerReusesADroppedOnesBuffer) {
  // Declared before the containers so that it outlives them, as they return their buffers to it
  // when they are destroyed.
  engine::BlockRecycler blocks;
  using Ints = std::vector<int, engine::RecyclingAllocator<int>>;
  const int* first = nullptr;
  {
    Ints dropped{engine::RecyclingAllocator<int>(blocks)};
    dropped.assign({1, 2, 3});
    first = dropped.data();
  }
  Ints fresh{engine::RecyclingAllocator<int>(blocks)};
  // Three ints again, so the request falls in the same size class as the dropped buffer.
  fresh.assign({4, 5, 6});
  EXPECT_EQ(fresh.data(), first);
  EXPECT_EQ(fresh, (Ints{4, 5, 6}));
  Ints moved = std::move(fresh);  // the buffer goes with it, and back to its recycler later
  EXPECT_EQ(moved.data(), first);
}

TEST(BlockRecyclerTest, AComponentMadeOutsideASceneLivesOnTheHeap) {
  // Plain new and delete must work for a component, with no scene there to supply a recycler.
  auto counter = std::make_unique<Counter>();
  counter->hits = 3;
  EXPECT_EQ(counter->hits, 3);
}

}  // namespace
