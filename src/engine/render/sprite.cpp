/*
 * Makes a sprite of a whole texture or of a part of it, and turns its pixel rect into world units.
 */
#include "engine/render/sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : texture_(std::move(texture)), pixels_per_unit_(pixelsPerUnit) {
  if (texture_) {
    rect_ = {0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
  }
}

Sprite::Sprite(std::shared_ptr<Texture> texture, ScreenRect rect, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixels_per_unit_(pixelsPerUnit) {}

// A 64-pixel rect at 32 pixels per unit is 2 units wide.
Vec2 Sprite::size() const {
  if (pixels_per_unit_ <= 0) return {};
  return {rect_.w / pixels_per_unit_, rect_.h / pixels_per_unit_};
}

}  // namespace engine
