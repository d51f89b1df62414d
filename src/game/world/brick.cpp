/*
 * Matches the texture repeat to the local scale on every enable, so a 3 by 2 brick repeats 3 times
 * across and 2 up; a later rescale needs UpdateMaterial called again.
 */
#include "game/world/brick.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Brick::UpdateMaterial() {
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  engine::Vec3 scale = transform().localScale();
  sprite->material().SetFloat(engine::Material::kRepeatX, scale.x);
  sprite->material().SetFloat(engine::Material::kRepeatY, scale.y);
}

void Brick::OnEnable() {
  UpdateMaterial();
}

}  // namespace game
