#pragma once
// A backdrop sprite whose colour drifts to another of its colours every so often.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BackgroundColor : public engine::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<engine::Color> colors;
  float minRate = 10;
  float maxRate = 20;
  // In play the colour stays the first pick.
  bool inGame = false;

 private:
  static constexpr float kChangeSeconds = 1;

  engine::Color PickColor();

  engine::SpriteRenderer* sr = nullptr;
  float fireRate = 0;
  float lastFire = 0;
  float myTime = 0;
};

}  // namespace game
