#pragma once
// One stretch of cave. At start it plans its grid: a square brush carves a tunnel from the left
// edge to the right, spikes hang from ceilings and floors, and items are scattered by difficulty.
// Then it builds the plan one column at a time from pooled pieces, merging each run of rock in a
// row into one stretched brick, and hands its pieces back to the pool once the camera has passed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/recycling_allocator.h"
#include "engine/core/static_value.h"
#include "engine/core/template.h"
#include "engine/core/vec2.h"
#include "game/world/props.h"

namespace game {

class BlockChunk : public engine::Component {
 public:
  enum TypeItem { Hard = 0, Empty = 1, Reserve = 2 };
  // A catalogue entry: the recipe (null for an id that draws nothing) and its placement data.
  struct Piece {
    const engine::Template* object = nullptr;
    PieceProps props;
  };

  static constexpr engine::Vec2 SIZE{1920, 640};
  static engine::StaticValue<int> T_ORIGIN;
  static engine::StaticValue<int> T_FIRST_TIME;
  static engine::StaticValue<int> COUNT;
  static engine::StaticValue<int> LEVEL;
  static engine::StaticValue<int> BRUSHSIZE_MIN;
  static engine::StaticValue<int> BRUSHSIZE_MAX;

  // Buffers of the scene's recycler, so streaming a chunk reuses a passed chunk's memory.
  template <class T>
  using Buffer = std::vector<T, engine::RecyclingAllocator<T>>;

  Buffer<Piece> objects;
  Buffer<int> objects_order;
  Buffer<int> spikes_up;
  Buffer<int> spikes_down;
  float brick_size = 64;
  // The plan, column after column; Cell(x, y) reads it.
  Buffer<int> canvas;
  int brush_idx_x = -1;
  int brush_idx_y = 0;
  int brush_size = 0;
  int brush_size_min = 1;
  int brush_size_max = 1;
  int w = 0;
  int h = 0;
  int superx = 0;
  double supertimer = 0;
  engine::GameObject* layerTicle = nullptr;
  bool fastCreation = false;

  void iChunk(int value) { _iChunk = value; }
  int& Cell(int x, int y) { return canvas[static_cast<std::size_t>(x * h + y)]; }

  void InitBrush();
  bool PaintBrush();
  void CreateObjects();
  bool SearchSpace(int px, int py, int pw, int ph);
  const Piece& GetOject(int id) const { return objects[static_cast<std::size_t>(id)]; }
  void DrawCanvas(int x);
  void PoolChildren();

  void OnStart() override;
  void OnFrame() override;

 private:
  void HangSpikes(int px, int py);
  void PlaceItem(int px, int py);
  engine::GameObject& TakeCopy(const engine::Template& recipe);
  // Marks the rest of the rock run from (x, y) and returns its length.
  int MergeRun(int x, int y);
  void Place(engine::GameObject& copy, const PieceProps& p, float px, float py);

  int _iChunk = 0;
};

}  // namespace game
