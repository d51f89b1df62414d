#pragma once
// Draws a sprite at its object's transform, tinted by `color` times the material's "_Color".
// The material's "RepeatX"/"RepeatY" repeat the picture across the sprite; in tiled mode the
// sprite covers `size` world units with whole copies of itself.
#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public RenderComponent {
 public:
  static constexpr int kMaxTiles = 4096;

  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // World size covered in tiled mode.
  Vec2 size{1, 1};

  // Drawn size in the object's local units (before its scale).
  Vec2 LocalSize() const;
  void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace engine
