/*
 * Pins down the rules for handing out and taking back pooled objects. Every name has a queue of
 * idle copies: requests take from the front, returns join the back, and the last idle copy is
 * never given away but cloned. BuildPool turns pairs of name and tag into templates and runs one
 * frame, in which the pool fills itself; the tests then compare object addresses to tell reused
 * copies from new clones.
 */
#include "game/world/object_pool.h"

#include <deque>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "support/scene_fixture.h"

namespace {

using engine::GameObject;
using game::ObjectPool;

class ObjectPoolTest : public testing_support::SceneFixture {
 protected:
  // Each template tags its copies, so a test can tell which template a copy came from.
  const engine::Template& Piece(const std::string& name, const std::string& tag) {
    return templates_.emplace_back(
        engine::Template{name, [tag](GameObject& root) { root.setTag(tag); }});
  }
  void BuildPool(std::vector<std::pair<std::string, std::string>> pieces,
                 std::vector<int> amounts) {
    Build([this, pieces, amounts](engine::Scene& s) {
      auto& pool = s.CreateObject("ObjectPool").AddComponent<ObjectPool>();
      for (auto& [name, tag] : pieces) {
        pool.objectPrefabs.push_back(&Piece(name, tag));
      }
      pool.amountToBuffer = amounts;
    });
    Frames(1);
  }
  static ObjectPool& pool() { return *ObjectPool::instance(); }
  // Uses at(), which throws on an unknown name, where the [] operator would quietly add an empty
  // list.
  static std::size_t Idle(const std::string& name) { return pool().pooledObjects.at(name).size(); }

 private:
  // A deque keeps its elements in place as it grows at the end. The pool stores pointers to these
  // templates, and a vector could leave them dangling.
  std::deque<engine::Template> templates_;
};

TEST_F(ObjectPoolTest, FillsFromTheBufferAmountsAndTheDefaultBeyondThem) {
  BuildPool({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}, {1, 0, 2});
  EXPECT_EQ(Idle("A"), 1u);
  EXPECT_EQ(Idle("B"), 0u);
  EXPECT_EQ(Idle("C"), 2u);
  // D has no entry in the amounts and gets the default of 3, whereas B's explicit 0 is kept as
  // zero.
  EXPECT_EQ(Idle("D"), 3u);
  for (GameObject* idle : pool().pooledObjects.at("D")) {
    EXPECT_EQ(idle->name(), "D");
    EXPECT_FALSE(idle->activeSelf());
    EXPECT_EQ(idle->transform().parent(), &pool().transform());
  }
}

TEST_F(ObjectPoolTest, TheLastIdleCopyStaysAsTheMaster) {
  BuildPool({{"A", "a"}}, {1});
  GameObject* master = pool().pooledObjects.at("A").front();
  for (int i = 0; i < 3; ++i) {
    GameObject* taken = pool().GetObjectForType("A");
    ASSERT_NE(taken, nullptr);
    // One idle copy is all there is, so each request must produce a clone.
    EXPECT_NE(taken, master);
    EXPECT_EQ(taken->name(), "A");
    EXPECT_TRUE(taken->activeInHierarchy());
    EXPECT_EQ(taken->transform().parent(), nullptr);
  }
  EXPECT_EQ(pool().pooledObjects.at("A").front(), master);
  EXPECT_FALSE(master->activeSelf());
}

TEST_F(ObjectPoolTest, TwoIdleCopiesGiveTheOlderOneThenFreshCopies) {
  BuildPool({{"A", "a"}}, {2});
  GameObject* older = pool().pooledObjects.at("A").front();
  EXPECT_EQ(pool().GetObjectForType("A"), older);
  EXPECT_EQ(older->transform().parent(), nullptr);
  GameObject* master = pool().pooledObjects.at("A").front();
  // After the older copy has left, the remaining one has become the master, so this request gets a
  // clone and the idle count stays at 1.
  EXPECT_NE(pool().GetObjectForType("A"), master);
  EXPECT_EQ(Idle("A"), 1u);
}

TEST_F(ObjectPoolTest, ReturnedCopiesComeBackFirstInFirstOut) {
  BuildPool({{"A", "a"}}, {2});
  GameObject* waiting = pool().pooledObjects.at("A")[1];
  std::vector<GameObject*> held;
  for (int i = 0; i < 3; ++i) held.push_back(pool().GetObjectForType("A"));
  for (GameObject* piece : held) EXPECT_TRUE(pool().PoolObject(*piece));
  // The three requests gave out the first copy and then two clones, leaving only waiting in the
  // queue. The returns line up behind it as waiting, held[0], held[1], held[2], and requests
  // follow that order until one is left.
  EXPECT_EQ(pool().GetObjectForType("A"), waiting);
  EXPECT_EQ(pool().GetObjectForType("A"), held[0]);
  EXPECT_EQ(pool().GetObjectForType("A"), held[1]);
  EXPECT_EQ(pool().pooledObjects.at("A").front(), held[2]);  // now the master
}

TEST_F(ObjectPoolTest, UnknownNamesAreRefusedAndLeftAlone) {
  BuildPool({{"A", "a"}}, {1});
  EXPECT_EQ(pool().GetObjectForType("a"), nullptr);
  EXPECT_EQ(pool().GetObjectForType("A (Clone)"), nullptr);
  GameObject& parent = scene.CreateObject("chunk");
  GameObject& stranger = scene.CreateObject("A (Clone)", &parent);
  // Names must match exactly, including case and suffix. A refused object stays active under its
  // old parent, so the caller still has to deal with it.
  EXPECT_FALSE(pool().PoolObject(stranger));
  EXPECT_TRUE(stranger.activeSelf());
  EXPECT_EQ(stranger.transform().parent(), &parent.transform());
}

TEST_F(ObjectPoolTest, ATypeWithNoIdleCopyAnswersNothing) {
  BuildPool({{"A", "a"}}, {0});
  // Knowing the template is not enough: clones are made from an idle copy, and an amount of 0
  // leaves none.
  EXPECT_EQ(pool().GetObjectForType("A"), nullptr);
}

TEST_F(ObjectPoolTest, OfTwoTemplatesWithOneNameOnlyTheLaterIsHandedOut) {
  BuildPool({{"A", "first"}, {"A", "second"}}, {2, 2});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pool().GetObjectForType("A")->tag(), "second");
  // Both templates fill two copies each, but the name leads only to the later pair. One of that
  // pair is handed out and the other stays as master for three clones, so 2 + 1 children remain.
  EXPECT_EQ(pool().transform().children().size(), 3u);  // the first's two stay idle for good
}

}  // namespace
