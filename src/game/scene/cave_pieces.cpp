#include "game/scene/cave_pieces.h"

#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/assets/cave_art.h"
#include "game/world/brick.h"
#include "game/world/sticky.h"

namespace game {

CavePieces::CavePieces()
    : rock_(CaveArt::Rock(kCell)),
      spike_(CaveArt::Spike(kCell, false)),
      crystal_(CaveArt::Spike(kCell, true)) {}

CavePieces::Recipe CavePieces::Rock() const {
  return [art = rock_](engine::GameObject& root) {
    root.setLayer(root.scene().layers().Add("Block"));
    root.AddComponent<engine::SpriteRenderer>().sprite = art;
    root.AddComponent<engine::BoxCollider2D>().setSize({kCell, kCell});
    root.AddComponent<Brick>();
  };
}

CavePieces::Recipe CavePieces::Spike(bool up, bool rare) const {
  return [art = rare ? crystal_ : spike_, up, rare](engine::GameObject& root) {
    BuildSpike(root, art, up, rare);
  };
}

// A crystal's picture sits on a child so that its wobble leaves the collider still; a plain
// spike keeps no children, which makes it cheaper to take from the pool and hand back.
void CavePieces::BuildSpike(engine::GameObject& root, const engine::Sprite& art, bool up,
                            bool rare) {
  engine::Scene& scene = root.scene();
  root.setTag("Spike");
  root.setLayer(scene.layers().Add("Spike"));
  float height = kCell * (rare ? 0.7f : 0.45f);
  auto& collider = root.AddComponent<engine::BoxCollider2D>();
  collider.setSize({kCell * 0.4f, height});
  collider.setOffset({0, (up ? -1.0f : 1.0f) * (kCell - height) * 0.5f});
  engine::GameObject& holder = rare ? scene.CreateObject("art", &root) : root;
  auto& sprite = holder.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art;
  sprite.flipY = !up;
  if (rare) root.AddComponent<Sticky>();
}

}  // namespace game
