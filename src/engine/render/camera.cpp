#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace engine {

Camera* Camera::Main(const Scene& scene) {
  return scene.FindObjectOfType<Camera>();
}

void Camera::SetPixelSize(int width, int height) {
  pixel_width_ = std::max(width, 1);
  pixel_height_ = std::max(height, 1);
}

float Camera::aspect() const {
  return static_cast<float>(pixel_width_) / static_cast<float>(pixel_height_);
}

float Camera::pixelsPerUnit() const {
  return orthographicSize > 0 ? pixel_height_ / (2 * orthographicSize) : 0;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  Vec2 eye = transform().position().xy();
  float s = pixelsPerUnit();
  return {(world.x - eye.x) * s + pixel_width_ * 0.5f,
          pixel_height_ * 0.5f - (world.y - eye.y) * s};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  Vec2 eye = transform().position().xy();
  float s = pixelsPerUnit();
  if (s <= 0) return eye;
  return {eye.x + (screen.x - pixel_width_ * 0.5f) / s,
          eye.y + (pixel_height_ * 0.5f - screen.y) / s};
}

void Camera::OnCreate() {
  if (auto* renderer = scene().TryService<Renderer>()) {
    SetPixelSize(renderer->pixelWidth(), renderer->pixelHeight());
  }
}

}  // namespace engine
