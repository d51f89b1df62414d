#pragma once
// Drawing in output pixels (y down) on the current backend: triangles with a texture and
// vertex tints, textured quads, filled rectangles and text. The world renderers and the
// interface canvas both draw through it.
#include <SDL.h>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/screen_rect.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

// Four screen corners in the order top-left, top-right, bottom-right, bottom-left (as drawn).
using Quad = std::array<Vec2, 4>;

class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::shared_ptr<const bool> alive, FontLibrary& fonts);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Reads the output size again (after a resize).
  void Refresh();

  void Clear(Color color);
  void FillRect(const ScreenRect& rect, Color color);
  // Triangles as index triples into `vertices`; a null texture fills with the vertex colours.
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices);
  // `uv` is the texture region in [0, 1] (x, y from the top-left, w, h).
  void DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint);
  // A sprite's region over the quad.
  void DrawSprite(const Sprite& sprite, const Quad& corners, Color tint);
  void FillQuad(const Quad& corners, Color color);

  // Draws `text` with its box's point `pivot` ((0, 0) top-left, (1, 1) bottom-right) at
  // `position`, turned by `degrees` (counter-clockwise on screen) and scaled by `scale`.
  void DrawText(std::string_view text, const TextStyle& style, Vec2 position, Vec2 pivot = {0, 0},
                float degrees = 0, float scale = 1);
  Vec2 MeasureText(std::string_view text, const TextStyle& style);

  // Drawing outside `rect` is cut off until the clip is cleared with nullopt.
  void SetClip(std::optional<ScreenRect> rect);

  // A rectangle of `size` with its point `pivot` ((0, 0) top-left) at `position`, turned
  // counter-clockwise on screen by `degrees`.
  static Quad RectQuad(Vec2 position, Vec2 size, Vec2 pivot, float degrees);

  TextCache& textCache() { return text_cache_; }
  void EndFrame();

 private:
  bool BlitRect(const Texture& texture, const Quad& corners, ScreenRect uv, Color tint);
  void Submit(const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices);

  SDL_Renderer* renderer_;
  std::shared_ptr<const bool> alive_;
  FontLibrary& fonts_;
  TextCache text_cache_;
  int width_ = 0;
  int height_ = 0;
  std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
