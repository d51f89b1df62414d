#pragma once
// Placement data of a cave piece. The catalogue keeps each template's values beside its recipe
// (PieceProps), and the recipe puts the same values on every copy (Props), so the generator can
// read a template's footprint without making a copy of it.
#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace game {

struct PieceProps {
  // Footprint in cells (width, height); truncated where cells are counted.
  engine::Vec2 size{1, 1};
  // Extra displacement in world units.
  engine::Vec2 offset;
  // The template's index in the chunk's catalogue.
  int id = 0;
  // True: a child of the chunk, recycled with it. False: a child of "layer_ticle".
  bool boundToChunk = true;
};

class Props : public engine::Component, public PieceProps {};

}  // namespace game
