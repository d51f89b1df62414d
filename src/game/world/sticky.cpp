/*
 * Starts one looping scale shake on the first child, with randomly drawn settings so that pieces
 * differ.
 */
#include "game/world/sticky.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void Sticky::OnEnable() {
  auto* tweens = scene().TryService<engine::TweenManager>();
  // started_ is set only after these checks pass, so an enable without a child or tween service
  // leaves a later one free to try; re-enabling never stacks a second shake.
  if (started_ || !tweens || transform().childCount() == 0) return;
  started_ = true;
  engine::Random& random = scene().random();
  engine::ShakeSettings shake;
  shake.duration = random.Range(2.0f, 2.5f);
  float strength = random.Range(0.05f, 0.1f);
  shake.strength = {strength, strength, strength};
  shake.vibrato = random.Range(2, 3);
  shake.randomness = random.Range(60.0f, 80.0f);
  shake.fadeOut = true;
  engine::ShakeScale(*tweens, *transform().GetChild(0), shake)
      .SetLoops(std::numeric_limits<int>::max());
}

}  // namespace game
