#pragma once
// Drawing in output pixels (y down) on the current backend: triangles with a texture and
// vertex tints, textured quads, filled rectangles and text. The world renderers and the
// interface canvas both draw through it.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/quad.h"
#include "engine/render/render_backend.h"
#include "engine/render/ribbon_builder.h"
#include "engine/render/screen_rect.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

class Painter {
 public:
  // Kept buffers the world renderers build their triangles in: DrawTriangles takes what it is
  // given at once, so each renderer builds over the last one's and drawing asks nothing of the
  // heap once they have grown.
  struct Scratch {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<RibbonPoint> ribbon;
    std::vector<float> along;
  };

  Painter(RenderBackend& backend, FontLibrary& fonts);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Reads the output size again (after a resize).
  void Refresh();

  void Clear(Color color) { backend_.Clear(color); }
  void FillRect(const ScreenRect& rect, Color color) {
    ++draws_;
    backend_.FillRect(rect, color);
  }
  // Triangles as index triples into `vertices`; a null texture fills with the vertex colours.
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) {
    ++draws_;
    backend_.DrawTriangles(texture, vertices, indices);
  }
  void DrawRibbon(const Texture* texture, std::span<const RibbonPoint> points, bool textured) {
    ++draws_;
    backend_.DrawRibbon(texture, points, textured, scratch_.vertices, scratch_.indices);
  }
  // `uv` is the texture region in [0, 1] (x, y from the top-left, w, h).
  void DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) {
    ++draws_;
    backend_.DrawQuad(texture, corners, uv, tint);
  }
  // A sprite's region over the quad.
  void DrawSprite(const Sprite& sprite, const Quad& corners, Color tint);
  void FillQuad(const Quad& corners, Color color) { DrawQuad(nullptr, corners, {}, color); }

  // Draws `text` with its box's point `pivot` ((0, 0) top-left, (1, 1) bottom-right) at
  // `position`, turned by `degrees` (counter-clockwise on screen) and scaled by `scale`.
  void DrawText(std::string_view text, const TextStyle& style, Vec2 position, Vec2 pivot = {0, 0},
                float degrees = 0, float scale = 1);
  Vec2 MeasureText(std::string_view text, const TextStyle& style);

  // Drawing outside `rect` is cut off until the clip is cleared with nullopt.
  void SetClip(std::optional<ScreenRect> rect) { backend_.SetClip(rect); }

  // A rectangle of `size` with its point `pivot` ((0, 0) top-left) at `position`, turned
  // counter-clockwise on screen by `degrees`.
  static Quad RectQuad(Vec2 position, Vec2 size, Vec2 pivot, float degrees);

  TextCache& textCache() { return text_cache_; }
  Scratch& scratch() { return scratch_; }
  void EndFrame();
  // Rectangles, quads, ribbons and triangle batches handed to the backend so far.
  long draws() const { return draws_; }

 private:
  RenderBackend& backend_;
  FontLibrary& fonts_;
  TextCache text_cache_;
  Scratch scratch_;
  int width_ = 0;
  int height_ = 0;
  long draws_ = 0;
};

}  // namespace engine
