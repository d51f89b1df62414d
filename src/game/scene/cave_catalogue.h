#pragma once
// The pieces the cave is built from, in catalogue order: one line per piece in cave_catalogue.cpp.
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "game/world/props.h"

namespace game {

struct CavePiece {
  enum class Role { Brick, SpikeUp, SpikeDown, Item };
  const char* name;
  Role role;
  // The template's footprint and placement; the id is given by the piece's place in the list.
  PieceProps props;
  // Copies the pool makes before the first chunk.
  int buffer;
  // Builds the piece; empty for an item that only keeps its footprint free.
  std::function<void(engine::GameObject& root)> build;
};

class CaveCatalogue {
 public:
  // The rock brick first; spikes with the common one before the rare one; items in the order in
  // which they unlock as the level rises (the last one is never drawn). Pictures are drawn once
  // per call and shared by every copy.
  static std::vector<CavePiece> Pieces();
};

}  // namespace game
