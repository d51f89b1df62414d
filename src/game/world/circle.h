#pragma once
// Outlines an ellipse with the line drawer on its own object, for scene decorations.
#include <string>

#include "engine/core/component.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Circle : public engine::Component {
 public:
  int segments = 0;
  std::string sortingLayer;
  float xradius = 0;
  float yradius = 0;
  engine::LineRenderer* line = nullptr;

  void OnStart() override;
};

}  // namespace game
