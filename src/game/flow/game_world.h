#pragma once
// Streams the world ahead of the camera: the next block chunk and background strip whenever the
// camera comes close enough to the end of the last one. Keeps "FollowBlock" on the camera and
// the run's score on the display.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "engine/core/template.h"

namespace engine {
class Text;
}

namespace game {

class GameWorld : public engine::Component {
 public:
  static GameWorld* instance();

  const engine::Template* blockChunk = nullptr;
  const engine::Template* backgroundChunk = nullptr;
  engine::GameObject* layerBlocks = nullptr;
  engine::GameObject* layerBackground = nullptr;
  engine::Text* txtHudScore = nullptr;
  engine::GameObject* followBlock = nullptr;
  int iChunk = 0;
  int iBack = 0;

  // One point for one ball crossing one goal line.
  void AddScore();

  void OnCreate() override;
  void OnFrame() override;

 private:
  static engine::StaticValue<engine::Ref<GameWorld>> _instance;
  bool Live() const;
  void StreamChunk(float cameraX, float extent);
  void StreamStrip(float cameraX, float extent);
  void FillView(float viewRight);
  void MakeChunk();
  void MakeStrip();
};

}  // namespace game
