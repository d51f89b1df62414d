#pragma once
// A region of a texture with a pivot and a pixels-per-unit ratio, so that it has a size in the
// world. A value type: copies share the texture.
#include <memory>

#include "engine/core/vec2.h"
#include "engine/render/screen_rect.h"
#include "engine/render/texture.h"
#include "engine/render/vec4.h"

namespace engine {

class Sprite {
 public:
  Sprite() = default;
  // The whole texture, pivot at its centre.
  explicit Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = 1);
  // `rect` in texture pixels from the top-left; `pivot` in [0, 1] of the rect, (0, 0) bottom-left.
  Sprite(std::shared_ptr<Texture> texture, ScreenRect rect, Vec2 pivot, float pixelsPerUnit = 1);

  explicit operator bool() const { return texture_ != nullptr; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const ScreenRect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixels_per_unit_; }
  // Size in world units.
  Vec2 size() const;
  // Texture pixels kept unstretched at each side when an image draws the sprite sliced:
  // x left, y bottom, z right, w top.
  const Vec4& border() const { return border_; }
  Sprite& setBorder(Vec4 border) {
    border_ = border;
    return *this;
  }
  bool operator==(const Sprite&) const = default;

 private:
  std::shared_ptr<Texture> texture_;
  ScreenRect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixels_per_unit_ = 1;
  Vec4 border_;
};

}  // namespace engine
