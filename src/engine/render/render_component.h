#pragma once
// What sprites, lines, trails and particle systems share: a sorting layer and order, their own
// material, and the two calls the renderer makes each frame (advance on game time, then draw).
#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Camera;
class Painter;
class Renderer;

class RenderComponent : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  Material& material() { return material_; }
  const Material& material() const { return material_; }
  // Order of creation among the renderers of one Renderer; breaks ties in the drawing order.
  long creationIndex() const { return creation_index_; }

  // Called every frame while active, whether or not the frame is drawn.
  virtual void Advance(float /*gameDelta*/, double /*gameTime*/) {}
  virtual void Draw(Painter& painter, const Camera& camera) = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Renderer;
  Renderer* renderer_ = nullptr;
  Material material_;
  long creation_index_ = 0;
  // Where the renderer keeps this one while registered, so leaving needs no search.
  std::size_t slot_ = 0;
  bool registered_ = false;
};

}  // namespace engine
