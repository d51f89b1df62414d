/*
 * Plans a grid of catalogue ids and then turns it into objects column by column, removing the
 * chunk when the camera has left it behind. The static values hand the tunnel's end row, the brush
 * limits and the difficulty from one chunk to the next, so chunks must start in order. Reserve
 * marks cells that are taken but draw nothing, such as the remainder of a large item or a merged
 * brick.
 */
#include "game/world/block_chunk.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/world/brick.h"
#include "game/world/camera_follow.h"
#include "game/world/object_pool.h"

namespace game {

// -1 means no earlier tunnel to continue.
engine::StaticValue<int> BlockChunk::T_ORIGIN{-1};
engine::StaticValue<int> BlockChunk::T_FIRST_TIME{1};
engine::StaticValue<int> BlockChunk::COUNT{0};
engine::StaticValue<int> BlockChunk::LEVEL{0};
engine::StaticValue<int> BlockChunk::BRUSHSIZE_MIN{1};
engine::StaticValue<int> BlockChunk::BRUSHSIZE_MAX{1};

void BlockChunk::OnStart() {
  layerTicle = scene().Find("layer_ticle");
  InitBrush();
  while (PaintBrush()) {
  }
  CreateObjects();
  if (T_FIRST_TIME == 1) {
    // Cleared only after planning, because InitBrush and PaintBrush both test it.
    T_FIRST_TIME = 0;
    fastCreation = true;
  }
  COUNT += 1;
  // Raised after CreateObjects, so the new difficulty applies from the next chunk.
  if (LEVEL < static_cast<int>(objects_order.size()) - 1) LEVEL += 1;
}

void BlockChunk::InitBrush() {
  w = static_cast<int>(SIZE.x / brick_size);
  h = static_cast<int>(SIZE.y / brick_size);
  brush_size_min = BRUSHSIZE_MIN;
  brush_size_max = BRUSHSIZE_MAX;
  // Every second chunk lowers the smallest brush by one until it reaches 4. With h = 10 the first
  // two chunks use size 7, the next two 6 to 8, then 5 to 8, then 4 to 8.
  if (COUNT % 2 == 0) {
    brush_size_min = BRUSHSIZE_MIN < 5 ? 4 : BRUSHSIZE_MIN - 1;
    brush_size_max = h - 2;
  }
  if (T_FIRST_TIME == 1) brush_size_min = brush_size_max = h - 3;
  BRUSHSIZE_MIN = brush_size_min;
  BRUSHSIZE_MAX = brush_size_max;
  engine::Random& random = scene().random();
  brush_size = random.Range(brush_size_min, brush_size_max + 1);
  brush_idx_x = -1;
  if (T_ORIGIN == -1) {
    // Leaves a row of rock below and above: for h = 10 and size 7, the start row is 1 or 2.
    brush_idx_y = random.Range(1, h - brush_size);
  } else {
    // A larger brush may not fit at the inherited row: size 8 at row 2 with h = 10 is moved to row
    // 1.
    if (brush_size + T_ORIGIN >= h - 1) T_ORIGIN = h - 1 - brush_size;
    brush_idx_y = T_ORIGIN;
  }
  // The grid starts as solid rock, from which the brush carves.
  canvas = Buffer<int>(static_cast<std::size_t>(w * h), Hard,
                       engine::RecyclingAllocator<int>(scene().blocks()));
}

// Makes one stroke, moving zero or one column right and up to one row up or down, and answers
// false when the next step would cross the right edge. The final row is then kept for the next
// chunk to start from.
bool BlockChunk::PaintBrush() {
  engine::Random& random = scene().random();
  int step = random.Range(0, 2);
  if (brush_idx_x == -1) {
    brush_idx_x = 0;
    step = 0;
  }
  if (brush_idx_x + step + brush_size - 1 >= w) {
    T_ORIGIN = brush_idx_y;
    return false;
  }
  brush_idx_x += step;
  int y = brush_idx_y;
  // Redraws until the brush leaves the outer rows as rock. The current row already fits, so an
  // unchanged row can always end the loop.
  do {
    y = brush_idx_y + random.Range(-1, 2);
  } while (y < 1 || y + brush_size - 1 >= h - 1);
  brush_idx_y = y;
  for (int c = brush_idx_x; c < brush_idx_x + brush_size; ++c) {
    for (int r = brush_idx_y; r < brush_idx_y + brush_size; ++r) Cell(c, r) = Empty;
  }
  // The first chunk of a run opens with a hall: rock only in its bottom and top rows.
  if (T_FIRST_TIME == 1 && w >= 2) {
    // Reserve keeps spikes and items out of the hall, since both need Empty cells. It is stamped
    // again after each stroke, because the stroke may have carved Empty cells into it.
    for (int c = 0; c < w / 2; ++c) {
      for (int r = 1; r <= h - 2; ++r) Cell(c, r) = Reserve;
    }
  }
  return true;
}

void BlockChunk::CreateObjects() {
  engine::Random& random = scene().random();
  for (int px = 0; px < w; ++px) {
    for (int py = 0; py < h; ++py) {
      // Spikes go first; an item then finds the cell taken and cannot replace them.
      if (random.Range(1, 3) == 1 && brush_size >= 3) HangSpikes(px, py);
      PlaceItem(px, py);
    }
  }
}

// A ceiling spike wins over a floor spike in a one-cell gap.
void BlockChunk::HangSpikes(int px, int py) {
  engine::Random& random = scene().random();
  // Empty cells lie only in rows 1 to h - 2, so the neighbours above and below are inside the
  // grid. About one spike in thirty takes the second kind.
  if (Cell(px, py) == Empty && Cell(px, py + 1) == Hard) {
    Cell(px, py) = random.Range(1, 31) == 1 ? spikes_down[1] : spikes_down[0];
  }
  if (Cell(px, py) == Empty && Cell(px, py - 1) == Hard) {
    Cell(px, py) = random.Range(1, 31) == 1 ? spikes_up[1] : spikes_up[0];
  }
}

void BlockChunk::PlaceItem(int px, int py) {
  engine::Random& random = scene().random();
  // The level widens the choice: at LEVEL 3 the item comes from the first three entries of
  // objects_order.
  int n = random.Range(0, LEVEL);
  const PieceProps& p = GetOject(objects_order[static_cast<std::size_t>(n)]).props;
  // The one-in-ten roll must come before SearchSpace, which reserves the cells when it succeeds.
  if (random.Range(1, 11) == 1 &&
      SearchSpace(px, py, static_cast<int>(p.size.x), static_cast<int>(p.size.y))) {
    // Only the lower left cell receives the id, so an item covering several cells is drawn once.
    Cell(px, py) = p.id;
  }
}

// Checks the whole rectangle before marking it, so a failed search leaves the grid unchanged.
bool BlockChunk::SearchSpace(int px, int py, int pw, int ph) {
  for (int c = px; c < px + pw; ++c) {
    for (int r = py; r < py + ph; ++r) {
      if (c >= w || r >= h || Cell(c, r) != Empty) return false;
    }
  }
  for (int c = px; c < px + pw; ++c) {
    for (int r = py; r < py + ph; ++r) Cell(c, r) = Reserve;
  }
  return true;
}

void BlockChunk::OnFrame() {
  double now = scene().clock().realTime();
  // The first chunk builds a column every frame; later ones wait 0.1 seconds of real time, about
  // three seconds for 30 columns.
  if (fastCreation || now - supertimer >= 0.1) {
    supertimer = now;
    DrawCanvas(superx);
    superx += 1;
  }
  engine::Camera* cam = engine::Camera::Main(scene());
  CameraFollow* follow = CameraFollow::instance();
  // The chunk's position is its left edge, hence the full width here.
  if (cam && follow &&
      cam->transform().position().x > transform().position().x + SIZE.x + follow->camHorzExtent()) {
    // Pieces must go back before the chunk is destroyed, or they would be destroyed with it.
    PoolChildren();
    scene().Destroy(gameObject());
  }
}

void BlockChunk::DrawCanvas(int x) {
  if (x < 0 || x >= w) return;
  for (int i = 0; i < h; ++i) {
    int v = Cell(x, i);
    if (v == Reserve || v == Empty || !GetOject(v).object) continue;
    const Piece& piece = GetOject(v);
    engine::GameObject& copy = TakeCopy(*piece.object);
    const PieceProps& p = piece.props;
    float X = p.offset.x + brick_size * (p.size.x * 0.5f + static_cast<float>(x));
    if (v == Hard) {
      int j = MergeRun(x, i);
      copy.transform().setLocalScale({static_cast<float>(j), 1, 1});
      if (auto* brick = copy.GetComponent<Brick>()) brick->UpdateMaterial();
      // Moves the stretched brick to the middle of its run: with no offset and unit size, three
      // cells from column 4 centre at 288 + 64 = 352.
      X += brick_size * static_cast<float>(j - 1) * 0.5f;
    }
    // Rows count upward from the bottom, with y = 0 at the chunk's mid-height.
    float Y = brick_size * (p.size.y * 0.5f + static_cast<float>(i)) - SIZE.y * 0.5f + p.offset.y;
    Place(copy, p, X, Y);
  }
}

// Relies on columns being drawn left to right: the run is met at its leftmost cell, and the cells
// marked Reserve are skipped when their columns come up.
int BlockChunk::MergeRun(int x, int y) {
  int j = 1;
  while (x + j < w && Cell(x + j, y) == Hard) {
    Cell(x + j, y) = Reserve;
    ++j;
  }
  return j;
}

// A template the pool does not know is copied directly, keeping the copy's own name.
engine::GameObject& BlockChunk::TakeCopy(const engine::Template& recipe) {
  ObjectPool* pool = ObjectPool::instance();
  engine::GameObject* copy = pool ? pool->GetObjectForType(recipe.name) : nullptr;
  return copy ? *copy : scene().Instantiate(recipe);
}

void BlockChunk::Place(engine::GameObject& copy, const PieceProps& p, float px, float py) {
  if (p.boundToChunk) {
    copy.transform().SetParent(&transform(), true);
    copy.transform().setLocalPosition({px, py, 0});
    return;
  }
  // Unbound pieces live outside the chunk, so neither PoolChildren nor its destruction reaches
  // them.
  copy.transform().SetParent(layerTicle ? &layerTicle->transform() : nullptr, true);
  copy.transform().setPosition(transform().position() + engine::Vec3{px, py, 0});
}

// Children the pool refuses stay and are destroyed with the chunk.
void BlockChunk::PoolChildren() {
  ObjectPool* pool = ObjectPool::instance();
  int count = transform().childCount();
  int index = 0;
  while (index < count) {
    engine::GameObject& child = transform().GetChild(index)->gameObject();
    // An accepted child leaves the list and the next one slides into its place, so the index
    // advances only on a refusal.
    if (pool && pool->PoolObject(child)) {
      count -= 1;
    } else {
      index += 1;
    }
  }
}

}  // namespace game
