#pragma once
// Recipes of the hazards that the cave places like any other piece: turrets on floors and
// ceilings, the multi turret, spike balls (still or on tracks), the cross, the troll ball and the
// black hole. Spike balls stand on "Spikle" with the tag "Spikle"; the cross on "Cross" with the
// tag "Spike", so it kills the ball it hits; the troll ball only knocks balls about.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "game/assets/hazard_sounds.h"
#include "game/hazards/spikle.h"

namespace game {

class HazardPieces {
 public:
  using Recipe = std::function<void(engine::GameObject& root)>;
  static constexpr float kPathSize = 100;
  static constexpr float kCrossMotorSpeed = 100;
  static constexpr float kCrossTorque = 1e7f;

  HazardPieces();

  Recipe Turret(bool floor) const;
  Recipe MultiTurret() const;
  Recipe SpikeBall(Spikle::SpikleBehav behav) const;
  Recipe SpinningCross() const;
  Recipe BouncingBall() const;
  Recipe BlackHole() const;

 private:
  static engine::GameObject& AddPicture(engine::GameObject& root, const engine::Sprite& art,
                                        const char* name, int order);
  static void BuildTurret(engine::GameObject& root, const engine::Sprite& base,
                          const engine::Sprite& cannon, bool floor,
                          const HazardSounds::Clip& shoot);
  static void BuildMultiTurret(engine::GameObject& root, const engine::Sprite& art,
                               const HazardSounds::Clip& shoot);
  static void BuildSpikle(engine::GameObject& root, const engine::Sprite& art,
                          Spikle::SpikleBehav behav);
  static void BuildCross(engine::GameObject& root, const engine::Sprite& art);
  static void BuildTrollBall(engine::GameObject& root, const engine::Sprite& art);
  static void BuildBlackHole(engine::GameObject& root, const engine::Sprite& art,
                             const HazardSounds::Clip& warp);

  engine::Sprite turret_;
  engine::Sprite cannon_;
  engine::Sprite multi_;
  engine::Sprite spikle_;
  engine::Sprite cross_;
  engine::Sprite troll_;
  engine::Sprite hole_;
  HazardSounds::Clip shoot_;
  HazardSounds::Clip warp_;
};

}  // namespace game
