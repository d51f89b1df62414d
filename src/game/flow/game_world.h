#pragma once
// Streams the world ahead of the camera and keeps the run's score.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace game {

class GameWorld : public engine::Component {
 public:
  static GameWorld* instance();

  // One point for one ball crossing one goal line.
  void AddScore();

 private:
  static engine::StaticValue<engine::Ref<GameWorld>> _instance;
};

}  // namespace game
