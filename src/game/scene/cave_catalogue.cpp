#include "game/scene/cave_catalogue.h"

#include "game/scene/cave_pieces.h"
#include "game/scene/hazard_pieces.h"

namespace game {

// Hazards unlock from still spike balls and single turrets to moving spike balls, multi turrets,
// crosses, troll balls and black holes; empty footprints between them keep the early caves open.
// Turrets, crosses and black holes come from the pool; spike balls (a touched one stays dead, a
// moving one owns its track) and troll balls (they roam and count hits) are made fresh.
std::vector<CavePiece> CaveCatalogue::Pieces() {
  using Role = CavePiece::Role;
  using Behav = Spikle::SpikleBehav;
  CavePieces cave;
  HazardPieces hazards;
  return {
      {"RockBrick", Role::Brick, {{1, 1}, {0, 0}, 0, true}, 120, cave.Rock()},
      {"SpikeUp", Role::SpikeUp, {{1, 1}, {0, 0}, 0, true}, 40, cave.Spike(true, false)},
      {"SpikeUpRare", Role::SpikeUp, {{1, 1}, {0, 0}, 0, true}, 6, cave.Spike(true, true)},
      {"SpikeDown", Role::SpikeDown, {{1, 1}, {0, 0}, 0, true}, 40, cave.Spike(false, false)},
      {"SpikeDownRare", Role::SpikeDown, {{1, 1}, {0, 0}, 0, true}, 6, cave.Spike(false, true)},
      {"Spikle", Role::Item, {{1, 1}, {0, 0}, 0, true}, 0, hazards.SpikeBall(Behav::Static)},
      {"ReserveSmall", Role::Item, {{1, 1}, {0, 0}, 0, true}, 0, nullptr},
      {"LaserTurret", Role::Item, {{1, 1}, {0, -18}, 0, true}, 6, hazards.Turret(true)},
      {"ReserveLarge", Role::Item, {{2, 2}, {0, 0}, 0, true}, 0, nullptr},
      {"LaserTurretDown", Role::Item, {{1, 1}, {0, 18}, 0, true}, 6, hazards.Turret(false)},
      {"SpikleCircle", Role::Item, {{4, 4}, {0, 0}, 0, true}, 0, hazards.SpikeBall(Behav::Circle)},
      {"SpikleUpDown", Role::Item, {{1, 4}, {0, 0}, 0, true}, 0, hazards.SpikeBall(Behav::UpDown)},
      {"ReserveSmall", Role::Item, {{1, 1}, {0, 0}, 0, true}, 0, nullptr},
      {"SpikleLeftRight",
       Role::Item,
       {{4, 1}, {0, 0}, 0, true},
       0,
       hazards.SpikeBall(Behav::LeftRight)},
      {"LaserMultiTurret", Role::Item, {{2, 2}, {0, 0}, 0, true}, 3, hazards.MultiTurret()},
      {"Cross", Role::Item, {{3, 3}, {0, 0}, 0, true}, 3, hazards.SpinningCross()},
      {"TrollBall", Role::Item, {{1, 1}, {0, 0}, 0, true}, 0, hazards.BouncingBall()},
      {"BlackHole", Role::Item, {{2, 2}, {0, 0}, 0, true}, 2, hazards.BlackHole()},
      {"ReserveLarge", Role::Item, {{2, 2}, {0, 0}, 0, true}, 0, nullptr},
  };
}

}  // namespace game
