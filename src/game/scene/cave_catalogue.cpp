#include "game/scene/cave_catalogue.h"

#include "game/scene/cave_pieces.h"

namespace game {

// Until the hazards arrive, the items are empty footprints that keep space free in the tunnel.
std::vector<CavePiece> CaveCatalogue::Pieces() {
  using Role = CavePiece::Role;
  CavePieces cave;
  return {
      {"RockBrick", Role::Brick, {{1, 1}, {0, 0}, 0, true}, 120, cave.Rock()},
      {"SpikeUp", Role::SpikeUp, {{1, 1}, {0, 0}, 0, true}, 40, cave.Spike(true, false)},
      {"SpikeUpRare", Role::SpikeUp, {{1, 1}, {0, 0}, 0, true}, 6, cave.Spike(true, true)},
      {"SpikeDown", Role::SpikeDown, {{1, 1}, {0, 0}, 0, true}, 40, cave.Spike(false, false)},
      {"SpikeDownRare", Role::SpikeDown, {{1, 1}, {0, 0}, 0, true}, 6, cave.Spike(false, true)},
      {"ReserveSmall", Role::Item, {{1, 1}, {0, 0}, 0, true}, 0, nullptr},
      {"ReserveLarge", Role::Item, {{2, 2}, {0, 0}, 0, true}, 0, nullptr},
  };
}

}  // namespace game
