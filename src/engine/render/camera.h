#pragma once
// The orthographic camera: it shows 2 × orthographicSize world units of height around its
// position, and as much width as the output's aspect ratio gives. World y runs up, screen y down.
#include <span>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine {

class Scene;
class Renderer;

class Camera : public Component {
 public:
  static constexpr int kDefaultPixelWidth = 960;
  static constexpr int kDefaultPixelHeight = 640;

  // The first active camera of the scene, or null.
  static Camera* Main(const Scene& scene);

  // Half the visible height in world units.
  float orthographicSize = 320;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  // Output size in pixels; the renderer keeps it in step with the window.
  int pixelWidth() const { return pixel_width_; }
  int pixelHeight() const { return pixel_height_; }
  void SetPixelSize(int width, int height);
  float aspect() const;
  // Half the visible width in world units.
  float halfWidth() const { return aspect() * orthographicSize; }
  // Output pixels per world unit.
  float pixelsPerUnit() const;

  // Screen points are output pixels from the top-left, y down.
  Vec2 WorldToScreenPoint(Vec2 world) const;
  // WorldToScreenPoint of each point, with the camera's position read once.
  void WorldToScreenPoints(std::span<Vec2> points) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;

  // Takes the renderer's output size, when the scene has a renderer, and joins its camera list.
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class Renderer;
  Renderer* renderer_ = nullptr;  // the renderer whose camera list holds this one
  int pixel_width_ = kDefaultPixelWidth;
  int pixel_height_ = kDefaultPixelHeight;
};

}  // namespace engine
