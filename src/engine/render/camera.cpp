/*
 * Converts between world units and output pixels with one scale, pixelsPerUnit, measured from the
 * transform's position at the middle of the output. OnCreate takes the renderer's size and joins
 * its camera list, and OnDestroy leaves it. Main can answer from that list instead of searching
 * the scene.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace engine {

// Most scenes hold one camera: once every component made has had its creation step, the
// renderer's list then names it, and the search through all objects is spared.
Camera* Camera::Main(const Scene& scene) {
  const Renderer* renderer = scene.TryService<Renderer>();
  if (!renderer || renderer->cameras().size() != 1 || scene.creationPending()) {
    return scene.FindObjectOfType<Camera>();
  }
  Camera* camera = renderer->cameras().front();
  const GameObject& object = camera->gameObject();
  // A listed camera may be destroyed or inactive; as it is the only one, the answer is then null
  // without a search.
  return !object.isDestroyed() && object.activeInHierarchy() ? camera : nullptr;
}

void Camera::SetPixelSize(int width, int height) {
  // At least one pixel each way, so aspect never divides by zero.
  pixel_width_ = std::max(width, 1);
  pixel_height_ = std::max(height, 1);
}

float Camera::aspect() const {
  return static_cast<float>(pixel_width_) / static_cast<float>(pixel_height_);
}

float Camera::pixelsPerUnit() const {
  // With 640 rows and a half height of 320 this is 640 / 640 = 1 pixel per unit; a size of zero or
  // less gives 0.
  return orthographicSize > 0 ? pixel_height_ / (2 * orthographicSize) : 0;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  Vec2 eye = transform().position().xy();
  float s = pixelsPerUnit();
  // Subtracting turns y over: at that scale, a point 100 units above the camera lands on row 320 -
  // 100 = 220.
  return {(world.x - eye.x) * s + pixel_width_ * 0.5f,
          pixel_height_ * 0.5f - (world.y - eye.y) * s};
}

void Camera::WorldToScreenPoints(std::span<Vec2> points) const {
  Vec2 eye = transform().position().xy();
  float s = pixelsPerUnit();
  for (Vec2& p : points) {
    p = {(p.x - eye.x) * s + pixel_width_ * 0.5f, pixel_height_ * 0.5f - (p.y - eye.y) * s};
  }
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  Vec2 eye = transform().position().xy();
  float s = pixelsPerUnit();
  // Without a scale to divide by, each screen point maps to the camera's position.
  if (s <= 0) return eye;
  return {eye.x + (screen.x - pixel_width_ * 0.5f) / s,
          eye.y + (pixel_height_ * 0.5f - screen.y) / s};
}

void Camera::OnCreate() {
  renderer_ = scene().TryService<Renderer>();
  if (!renderer_) return;
  SetPixelSize(renderer_->pixelWidth(), renderer_->pixelHeight());
  renderer_->AddCamera(*this);
}

void Camera::OnDestroy() {
  if (renderer_) renderer_->RemoveCamera(*this);
  renderer_ = nullptr;
}

}  // namespace engine
