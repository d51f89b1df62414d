/*
 * Registers the background strip as a template, hands its address to the game world for later
 * strips, and places the first strip and a stretch of rock by hand. The layer object must be
 * created before the opening is built, because the opening looks it up by name to parent the
 * strip. The rock template is looked up the same way, and without it the opening is the strip
 * alone.
 */
#include "game/scene/backdrop_objects.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/assets/cave_art.h"
#include "game/flow/game_world.h"
#include "game/scene/cave_pieces.h"
#include "game/world/background_chunk.h"
#include "game/world/block_chunk.h"
#include "game/world/camera_fit.h"
#include "game/world/grid.h"

namespace game {

void BackdropObjects::Build(engine::Scene& scene) {
  scene.CreateObject("layer_background");
  engine::Sprite art = CaveArt::FarRock(BackgroundChunk::SIZE.x, BackgroundChunk::SIZE.y);
  // The builder captures the sprite by value, since it can run after Build has returned, and each
  // strip reuses the same picture.
  const engine::Template& strip =
      scene.templates().Add("BackgroundChunk", [art](engine::GameObject& root) {
        root.AddComponent<BackgroundChunk>();
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art;
        sprite.sortingLayerName = "Background";
        sprite.sortingOrder = -50;
      });
  if (auto* world = scene.FindObjectOfType<GameWorld>(true)) world->backgroundChunk = &strip;
  BuildOpening(scene, strip);
  scene.CreateObject("FollowBlock").AddComponent<Grid>();
}

// Index 0 of the run: the strip centred at 0 and one chunk's width of floor and ceiling, from
// the view's leftmost edge to where chunk 1 begins.
void BackdropObjects::BuildOpening(engine::Scene& scene, const engine::Template& strip) {
  scene.Instantiate(strip, {0, 0, 0}, scene.Find("layer_background"));
  const engine::Template* rock = scene.templates().Find("RockBrick");
  if (!rock) return;
  float left = -CameraFit::VISIBLE_SIZE.x * 0.5f;
  float cell = CavePieces::kCell;
  float cells = BlockChunk::SIZE.x / cell;
  engine::GameObject& opening = scene.CreateObject("OpeningStretch", scene.Find("layer_blocks"));
  opening.transform().setPosition({left, 0, 0});
  // Each row's centre lies half a cell inside the chunk's bottom or top edge, so the rock ends
  // flush with that edge.
  for (float y :
       {-BlockChunk::SIZE.y * 0.5f + cell * 0.5f, BlockChunk::SIZE.y * 0.5f - cell * 0.5f}) {
    engine::GameObject& brick = scene.Instantiate(*rock, &opening);
    brick.transform().setLocalScale({cells, 1, 1});
    // Stretched about its centre, one brick stands in for a whole row: centred at half the chunk's
    // width, it covers local x from 0 to the full width.
    brick.transform().setLocalPosition({BlockChunk::SIZE.x * 0.5f, y, 0});
  }
}

}  // namespace game
