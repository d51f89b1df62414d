/*
 * Extends the level as the camera moves, counting block chunks in iChunk and background strips in
 * iBack and deriving each new position from its counter. Each frame first moves the follow object,
 * then either streams ahead during play or fills just what the view shows outside it. Both routes
 * end in MakeChunk and MakeStrip, the only places here that advance the counters. Scoring is
 * separate: AddScore raises the run's score and refreshes the display.
 */
#include "game/flow/game_world.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/instance_lookup.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/world/background_chunk.h"
#include "game/world/block_chunk.h"
#include "game/world/camera_fit.h"
#include "game/world/camera_follow.h"
#include "game/world/ticle_generator.h"

namespace game {

engine::StaticValue<engine::Ref<GameWorld>> GameWorld::_instance{nullptr};

GameWorld* GameWorld::instance() {
  return engine::FindInstance(_instance);
}

void GameWorld::OnCreate() {
  followBlock = scene().Find("FollowBlock");
  layerBlocks = scene().Find("layer_blocks");
  layerBackground = scene().Find("layer_background");
  // The display is optional: without it txtHudScore keeps its value and AddScore still counts.
  if (engine::GameObject* hud = scene().Find("txtHudScore")) {
    txtHudScore = hud->GetComponent<engine::Text>();
  }
}

void GameWorld::OnFrame() {
  engine::Camera* cam = engine::Camera::Main(scene());
  if (!cam) return;
  engine::Vec3 c = cam->transform().position();
  // Done before the CameraFollow check, so the object tracks the camera even when nothing can be
  // streamed.
  if (followBlock) followBlock->transform().setPosition(c);
  CameraFollow* follow = CameraFollow::instance();
  if (!follow) return;
  // Each route adds at most one chunk and one strip per frame, so a wider gap is closed over
  // several frames.
  if (Live()) {
    StreamChunk(c.x, follow->camHorzExtent());
    StreamStrip(c.x, follow->camHorzExtent());
  } else {
    FillView(c.x + follow->camHorzExtent());
  }
}

// Outside play the world is built only where a window wider than the opening already shows it.
void GameWorld::FillView(float viewRight) {
  constexpr float V = CameraFit::VISIBLE_SIZE.x;
  constexpr float B = BlockChunk::SIZE.x;
  constexpr float G = BackgroundChunk::SIZE.x;
  // A chunk starts at B * iChunk - V / 2 and is B wide, so this compares the view with the newest
  // chunk's right edge.
  if (blockChunk && viewRight > B * static_cast<float>(iChunk + 1) - V * 0.5f) MakeChunk();
  // Strips are centred on G * iBack, which puts the right edge half a strip further on.
  if (backgroundChunk && viewRight > G * static_cast<float>(iBack) + G * 0.5f) MakeStrip();
}

bool GameWorld::Live() const {
  GameManager* run = GameManager::instance();
  // A paused run has time scale 0 and therefore falls back to FillView.
  return run && run->flagEnabled && run->flagReady && scene().clock().timeScale() > 0;
}

// The view's right edge has come within the look-ahead of the newest chunk's right edge.
void GameWorld::StreamChunk(float cameraX, float extent) {
  constexpr float V = CameraFit::VISIBLE_SIZE.x;
  constexpr float B = BlockChunk::SIZE.x;
  constexpr float T = TicleGenerator::TICLE_INTERVAL;
  // A missing template leaves iChunk unchanged, since the counter moves only when a chunk is
  // really made.
  if (!blockChunk || !(cameraX > V - (extent - V * 0.5f) + B * iChunk - T)) return;
  MakeChunk();
}

void GameWorld::MakeChunk() {
  constexpr float V = CameraFit::VISIBLE_SIZE.x;
  constexpr float B = BlockChunk::SIZE.x;
  // Raised first because the position and the number given to the generator both use the new
  // value. Starting from 0, the first chunk made is number 1, at B - V / 2.
  iChunk += 1;
  engine::GameObject& chunk = scene().Instantiate(*blockChunk, {B * iChunk - V * 0.5f, 0, 0});
  if (auto* generator = chunk.GetComponent<BlockChunk>()) generator->iChunk(iChunk);
  if (layerBlocks) chunk.transform().SetParent(&layerBlocks->transform(), true);
}

void GameWorld::StreamStrip(float cameraX, float extent) {
  constexpr float V = CameraFit::VISIBLE_SIZE.x;
  constexpr float G = BackgroundChunk::SIZE.x;
  constexpr float T = TicleGenerator::TICLE_INTERVAL;
  if (!backgroundChunk || !(cameraX > extent - V * 0.5f + G * iBack - T)) return;
  MakeStrip();
}

void GameWorld::MakeStrip() {
  constexpr float G = BackgroundChunk::SIZE.x;
  // Raised before use, so the first strip made is centred at G, not at the origin.
  iBack += 1;
  engine::GameObject& strip = scene().Instantiate(*backgroundChunk, {G * iBack, 0, 0});
  if (layerBackground) strip.transform().SetParent(&layerBackground->transform(), true);
}

void GameWorld::AddScore() {
  GameManager* manager = GameManager::instance();
  if (!manager) return;
  // The score lives in GameManager, which compares it with the best at game over; the text is only
  // a copy.
  manager->score += 1;
  if (txtHudScore) txtHudScore->text = std::to_string(manager->score);
}

}  // namespace game
