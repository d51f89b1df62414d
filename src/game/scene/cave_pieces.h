#pragma once
// Recipes of the cave's own pieces: the rock brick and the spikes, sharing pictures drawn once.
// Bricks stand on the physics layer "Block"; spikes on "Spike" with the tag "Spike", which kills
// the ball that hits it.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace game {

class CavePieces {
 public:
  using Recipe = std::function<void(engine::GameObject& root)>;
  static constexpr float kCell = 64;

  CavePieces();

  Recipe Rock() const;
  // A floor spike points up, a ceiling spike down; the rare one is a taller, wobbling crystal.
  Recipe Spike(bool up, bool rare) const;

 private:
  static void BuildSpike(engine::GameObject& root, const engine::Sprite& art, bool up, bool rare);

  engine::Sprite rock_;
  engine::Sprite spike_;
  engine::Sprite crystal_;
};

}  // namespace game
