/*
 * Destroys its backdrop strip once the camera has moved far enough to the right of it.
 */
#include "game/world/background_chunk.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/world/camera_follow.h"
#include "game/world/ticle_generator.h"

namespace game {

void BackgroundChunk::OnFrame() {
  CameraFollow* follow = CameraFollow::instance();
  engine::Camera* cam = engine::Camera::Main(scene());
  if (!follow || !cam) return;
  // The position is the strip's centre: at x = 0 the edge is at 960, and the camera extent and
  // ticle interval are added as margin.
  float right = transform().position().x + SIZE.x * 0.5f + follow->camHorzExtent() +
                TicleGenerator::TICLE_INTERVAL;
  if (right < cam->transform().position().x) scene().Destroy(gameObject());
}

}  // namespace game
