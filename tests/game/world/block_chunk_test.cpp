/*
 * Plans cave chunks in a full cave scene, then checks the cell grid they produce, the bricks built
 * from it and the return of those pieces to the object pool. Some tests let MakeChunk run a chunk
 * through its normal frames, while others repaint the canvas with OpenPlan and call a single
 * planning step by hand. Level, chunk count, brush bounds and tunnel origin are static on
 * BlockChunk, so chunks made in the same test affect one another and the order in which they are
 * made matters.
 */
#include "game/world/block_chunk.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/sprite_renderer.h"
#include "game/flow/game_world.h"
#include "game/world/object_pool.h"
#include "support/cave_fixture.h"

namespace {

using game::BlockChunk;

class BlockChunkTest : public testing_support::CaveFixture {
 protected:
  void SetUp() override { BuildCave(); }
  // The planner alone on a chunk with a hand-made canvas: every cell Empty but the outer rows.
  BlockChunk& OpenPlan(int brush) {
    // MakeChunk runs a frame, so the chunk has already planned itself. The loop must overwrite
    // every cell, or remains of that plan would mix with the result under test.
    BlockChunk& chunk = MakeChunk(5000);
    chunk.brush_size = brush;
    for (int x = 0; x < chunk.w; ++x) {
      for (int y = 0; y < chunk.h; ++y) {
        chunk.Cell(x, y) = (y == 0 || y == chunk.h - 1) ? BlockChunk::Hard : BlockChunk::Empty;
      }
    }
    return chunk;
  }
  // Duplicates are kept, so count(id) tells how many cells hold that id.
  static std::multiset<int> Values(BlockChunk& chunk) {
    std::multiset<int> seen;
    for (int v : chunk.canvas) seen.insert(v);
    return seen;
  }
};

TEST_F(BlockChunkTest, TheFirstChunkOfARunIsAnOpenHallBuiltOneColumnPerFrame) {
  BlockChunk& chunk = MakeChunk();
  EXPECT_EQ(chunk.brush_size, 7);
  EXPECT_TRUE(chunk.fastCreation);
  EXPECT_EQ(BlockChunk::T_FIRST_TIME, 0);
  EXPECT_EQ(BlockChunk::COUNT, 1);
  EXPECT_EQ(BlockChunk::LEVEL, 1);
  for (int x = 0; x < chunk.w / 2; ++x) {
    for (int y = 1; y <= chunk.h - 2; ++y) EXPECT_EQ(chunk.Cell(x, y), BlockChunk::Reserve);
  }
  // superx is the next column to build: the frame inside MakeChunk builds column 0 and leaves 1,
  // and three more frames leave 4.
  EXPECT_EQ(chunk.superx, 1);
  Frames(3);
  EXPECT_EQ(chunk.superx, 4);
}

TEST_F(BlockChunkTest, TheOuterRowsAreOneBrickEachTiledThirtyTimes) {
  BlockChunk& chunk = MakeChunk();
  // At one column per frame, w frames are enough to finish the chunk.
  Frames(chunk.w);
  int outer = 0;
  for (engine::Transform* child : chunk.transform().children()) {
    float y = child->localPosition().y;
    if (std::abs(y) != 288) continue;
    ++outer;
    // One brick is stretched over all 30 columns and centred on the chunk, and its texture repeats
    // 30 times so the rock is not stretched with it.
    EXPECT_EQ(child->localScale().x, 30);
    EXPECT_EQ(child->localPosition().x, 960);
    auto* sprite = child->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->material().GetFloat(engine::Material::kRepeatX), 30);
  }
  // The loop skips whatever is not exactly 288 from the middle, so without this count a shifted
  // row would pass unchecked.
  EXPECT_EQ(outer, 2);
}

TEST_F(BlockChunkTest, SpikesNeedABrushOfThreeOrMore) {
  struct Case {
    int brush;
    bool spikes;
  };
  for (Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.brush);
    BlockChunk& chunk = OpenPlan(c.brush);
    chunk.CreateObjects();
    std::multiset<int> seen = Values(chunk);
    int spikes = 0;
    // Each direction has two spike ids, so all four are counted together.
    for (int id :
         {chunk.spikes_up[0], chunk.spikes_up[1], chunk.spikes_down[0], chunk.spikes_down[1]}) {
      spikes += static_cast<int>(seen.count(id));
    }
    EXPECT_EQ(spikes > 0, c.spikes);
  }
}

TEST_F(BlockChunkTest, ItemsComeFromTheFirstLevelEntriesOfTheOrder) {
  struct Case {
    int level;
    std::set<int> allowed;
  };
  for (Case c : {Case{0, {10}}, Case{1, {10}}, Case{2, {10, 11}}, Case{3, {10, 11, 12}}}) {
    SCOPED_TRACE(c.level);
    // A brush of 1 gets no spikes, which keeps spike ids out of the items collected below.
    BlockChunk& chunk = OpenPlan(1);
    // Ids serve as indices into objects, so id 12 needs 13 slots.
    chunk.objects.resize(13);
    chunk.objects_order = {10, 11, 12, 3};
    for (int id : {10, 11, 12}) chunk.objects[static_cast<std::size_t>(id)].props.id = id;
    // Set after OpenPlan, so the planning inside its frame does not run with the level under test.
    BlockChunk::LEVEL = c.level;
    chunk.CreateObjects();
    std::set<int> items;
    for (int v : chunk.canvas) {
      if (v > BlockChunk::Reserve) items.insert(v);
    }
    // Level 2 must yield exactly 10 and 11, the first two entries, and level 3 adds 12 but never
    // reaches the fourth entry. Level 0 still yields the first entry, just as level 1 does.
    EXPECT_EQ(items, c.allowed);
  }
}

TEST_F(BlockChunkTest, TheSpaceTestTakesOnlyEmptyCellsInsideTheGrid) {
  struct Case {
    int x, y, w, h;
    bool fits;
  };
  // Column 29 with width 2 would need column 30, past the edge, and row 8 with height 2 runs into
  // the Hard row 9. A width or height of zero fits even on that Hard row, as it covers no cell.
  for (Case c : {Case{3, 3, 2, 2, true}, Case{29, 3, 2, 1, false}, Case{3, 8, 1, 2, false},
                 Case{3, 9, 0, 5, true}, Case{3, 3, 5, 0, true}}) {
    SCOPED_TRACE(c.x * 100 + c.y);
    BlockChunk& chunk = OpenPlan(3);
    game::BlockChunk::Buffer<int> before = chunk.canvas;
    EXPECT_EQ(chunk.SearchSpace(c.x, c.y, c.w, c.h), c.fits);
    if (!c.fits || c.w == 0 || c.h == 0) {
      EXPECT_EQ(chunk.canvas, before);
      continue;
    }
    // A successful search also claims its cells, so the same space is no longer Empty for the next
    // object.
    for (int x = c.x; x < c.x + c.w; ++x) {
      for (int y = c.y; y < c.y + c.h; ++y) EXPECT_EQ(chunk.Cell(x, y), BlockChunk::Reserve);
    }
  }
}

TEST_F(BlockChunkTest, EachTunnelStartsWhereTheLastEndedLoweredToFit) {
  BlockChunk& first = MakeChunk();
  EXPECT_EQ(BlockChunk::T_ORIGIN, first.brush_idx_y);
  struct Case {
    int origin, start;
  };
  // A first chunk's brush is 7 cells: it fits from row 1 up to row 2.
  for (Case c : {Case{7, 2}, Case{3, 2}, Case{2, 2}, Case{1, 1}}) {
    // Starting at row 7, a brush of 7 would reach row 13, so it moves to row 2 and covers rows 2
    // to 8, just inside the outer row 9. Row 1 already fits and stays.
    SCOPED_TRACE(c.origin);
    BlockChunk::T_ORIGIN = c.origin;
    BlockChunk::T_FIRST_TIME = 1;
    first.InitBrush();
    EXPECT_EQ(first.brush_idx_y, c.start);
    // The adjusted row is written back, so the next tunnel continues from where this one really
    // starts.
    EXPECT_EQ(BlockChunk::T_ORIGIN, c.start);
  }
}

TEST_F(BlockChunkTest, BrushBoundsNarrowOnEvenCountsOnly) {
  std::vector<std::pair<int, int>> bounds;
  for (int i = 0; i < 8; ++i) {
    MakeChunk(2000.0f * static_cast<float>(i + 1));
    bounds.emplace_back(BlockChunk::BRUSHSIZE_MIN, BlockChunk::BRUSHSIZE_MAX);
  }
  // The pair changes at the third, fifth and seventh chunk. The minimum drops by one each time,
  // while the maximum rises once, from 7 to 8, and then holds.
  std::vector<std::pair<int, int>> expected{{7, 7}, {7, 7}, {6, 8}, {6, 8},
                                            {5, 8}, {5, 8}, {4, 8}, {4, 8}};
  EXPECT_EQ(bounds, expected);
}

TEST_F(BlockChunkTest, RecyclesOnlyPastTheCameraAndReturnsEveryPiece) {
  game::ObjectPool* pool = game::ObjectPool::instance();
  auto idle = [pool] {
    std::size_t n = 0;
    for (auto& [name, list] : pool->pooledObjects) n += list.size();
    return n;
  };
  // Only this chunk takes pieces: the world builds none where the moved view shows no cave.
  game::GameWorld::instance()->blockChunk = nullptr;
  std::size_t warm = idle();
  BlockChunk& chunk = MakeChunk();
  Frames(chunk.w);
  EXPECT_LT(idle(), warm);
  // The chunk is destroyed further down, which would leave a plain reference dangling; the Ref
  // turns false instead.
  engine::Ref<engine::GameObject> object(&chunk.gameObject());
  // The chunk's right end plus half the 960 wide view: with the camera exactly here the chunk
  // stays, and one unit further it goes.
  float edge = object->transform().position().x + BlockChunk::SIZE.x + 480;
  MoveCamera(edge);
  Frames(1);
  ASSERT_TRUE(object);
  EXPECT_FALSE(object->isDestroyed());
  MoveCamera(edge + 1);
  Frames(1);
  EXPECT_FALSE(object);  // removed from the scene at the end of that frame
  // May exceed the starting number, because copies the pool cloned while the chunk was being built
  // are handed back too.
  EXPECT_GE(idle(), warm);
  for (auto& [name, list] : pool->pooledObjects) {
    for (engine::GameObject* piece : list) EXPECT_FALSE(piece->activeSelf()) << name;
  }
}

}  // namespace
