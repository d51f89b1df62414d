/*
 * Draws a sprite as one quad or as a grid of tiles. Draw lays the sprite's box around its pivot in
 * local units, maps its corners to the screen and stops if their bounds miss the target. It then
 * works out how many tiles fit and makes either one DrawSprite call or one DrawQuad call per tile.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/world_to_screen.h"

namespace engine {

namespace {
// Tests the bounding box, so a turned quad near a corner may pass without covering a pixel.
bool OnScreen(const Quad& q, const Painter& painter) {
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (const Vec2& p : q) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return maxX >= 0 && maxY >= 0 && minX <= painter.width() && minY <= painter.height();
}
}  // namespace

Vec2 SpriteRenderer::LocalSize() const {
  return drawMode == SpriteDrawMode::Tiled ? size : sprite.size();
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) {
  if (!sprite || color.a <= 0) return;
  WorldToScreen map(transform(), camera);
  if (flipX) map.MirrorX();
  if (flipY) map.MirrorY();
  Vec2 extent = LocalSize();
  Vec2 low{-sprite.pivot().x * extent.x, -sprite.pivot().y * extent.y};
  // Corners run top-left, top-right, bottom-right, bottom-left; the tiles below keep this order.
  Quad whole{map({low.x, low.y + extent.y}), map({low.x + extent.x, low.y + extent.y}),
             map({low.x + extent.x, low.y}), map(low)};
  if (!OnScreen(whole, painter)) return;

  Vec2 tiles = material().TextureRepeat();
  if (drawMode == SpriteDrawMode::Tiled) {
    // A width of 5 over a sprite 2 units wide, with a repeat of 1, gives 2.5 tiles.
    Vec2 one = sprite.size();
    tiles = {one.x > 0 ? tiles.x * extent.x / one.x : 0,
             one.y > 0 ? tiles.y * extent.y / one.y : 0};
  }
  Color tint = Color::Multiply(color, material().color());
  // Past this point both counts are above zero, which the division for `step` needs.
  if (tiles.x <= 0 || tiles.y <= 0) return;
  if (tiles.x == 1 && tiles.y == 1) {
    painter.DrawSprite(sprite, whole, tint);
    return;
  }
  int nx = static_cast<int>(std::ceil(tiles.x));
  int ny = static_cast<int>(std::ceil(tiles.y));
  // Too many tiles: one picture over the whole quad replaces the grid.
  if (static_cast<long>(nx) * ny > kMaxTiles) {
    painter.DrawSprite(sprite, whole, tint);
    return;
  }
  const Texture& texture = *sprite.texture();
  const ScreenRect& r = sprite.rect();
  float tw = static_cast<float>(texture.width());
  float th = static_cast<float>(texture.height());
  Vec2 step{extent.x / tiles.x, extent.y / tiles.y};
  for (int j = 0; j < ny; ++j) {
    // Only the last row can be cut: of 2.5 rows it has fy 0.5, so a 32-pixel-high rect is read
    // from 16 pixels down.
    float fy = std::min(1.0f, tiles.y - j);
    float y0 = low.y + step.y * j;
    float y1 = y0 + step.y * fy;
    // Rows count from the bottom; a cut tile keeps the lower part of the picture.
    float vTop = (r.y + r.h * (1 - fy)) / th;
    for (int i = 0; i < nx; ++i) {
      float fx = std::min(1.0f, tiles.x - i);
      float x0 = low.x + step.x * i;
      float x1 = x0 + step.x * fx;
      Quad tile{map({x0, y1}), map({x1, y1}), map({x1, y0}), map({x0, y0})};
      painter.DrawQuad(&texture, tile, {r.x / tw, vTop, r.w * fx / tw, r.h * fy / th}, tint);
    }
  }
}

}  // namespace engine
