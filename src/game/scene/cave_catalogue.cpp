#include "game/scene/cave_catalogue.h"

#include "game/scene/cave_pieces.h"
#include "game/scene/hazard_pieces.h"

namespace game {

// Hazards unlock one a chunk: the first caves of a game (levels 0 and 1) draw only an empty
// footprint, so they hold spikes alone; then still spike balls and single turrets, moving spike
// balls and multi turrets, crosses, troll balls and black holes, all in play by a run's tenth
// chunk. An empty footprint first and one among the early entries keep the early caves sparse.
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
      {"ReserveSmall", Role::Item, {{1, 1}, {0, 0}, 0, true}, 0, nullptr},
      {"Spikle", Role::Item, {{1, 1}, {0, 0}, 0, true}, 0, hazards.SpikeBall(Behav::Static)},
      {"LaserTurret", Role::Item, {{1, 1}, {0, -18}, 0, true}, 6, hazards.Turret(true)},
      {"ReserveLarge", Role::Item, {{2, 2}, {0, 0}, 0, true}, 0, nullptr},
      {"LaserTurretDown", Role::Item, {{1, 1}, {0, 18}, 0, true}, 6, hazards.Turret(false)},
      {"SpikleCircle", Role::Item, {{4, 4}, {0, 0}, 0, true}, 0, hazards.SpikeBall(Behav::Circle)},
      {"SpikleUpDown", Role::Item, {{1, 4}, {0, 0}, 0, true}, 0, hazards.SpikeBall(Behav::UpDown)},
      {"LaserMultiTurret", Role::Item, {{2, 2}, {0, 0}, 0, true}, 3, hazards.MultiTurret()},
      {"SpikleLeftRight",
       Role::Item,
       {{4, 1}, {0, 0}, 0, true},
       0,
       hazards.SpikeBall(Behav::LeftRight)},
      {"Cross", Role::Item, {{3, 3}, {0, 0}, 0, true}, 3, hazards.SpinningCross()},
      {"TrollBall", Role::Item, {{1, 1}, {0, 0}, 0, true}, 0, hazards.BouncingBall()},
      {"BlackHole", Role::Item, {{2, 2}, {0, 0}, 0, true}, 2, hazards.BlackHole()},
      {"ReserveLarge", Role::Item, {{2, 2}, {0, 0}, 0, true}, 0, nullptr},
  };
}

}  // namespace game
