#pragma once
// Where frames are drawn: the window, or a picture in memory for headless runs, tests and
// screenshots, both through an SDL renderer. The painter speaks only to this interface.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/pixel_buffer.h"
#include "engine/render/quad.h"
#include "engine/render/ribbon_builder.h"
#include "engine/render/screen_rect.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Output size in pixels (the drawable size on high-DPI screens).
  virtual void OutputSize(int& width, int& height) const = 0;
  // Shows the frame; a no-op offscreen.
  virtual void Present() = 0;
  // The frame drawn so far, before presenting.
  virtual PixelBuffer ReadPixels() const = 0;

  // Every pixel to `color`, fully opaque; ignores the clip.
  virtual void Clear(Color color) = 0;
  // Blends `color` over the pixels whose centres lie inside `rect`.
  virtual void FillRect(const ScreenRect& rect, Color color) = 0;
  // `uv` is the texture region in [0, 1] (x, y from the top-left, w, h); a null texture fills
  // the quad with `tint`.
  virtual void DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) = 0;
  // Triangles as index triples into `vertices`; a null texture fills with the vertex colours.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) = 0;
  // The ribbon through `points` (see RibbonBuilder), its triangles built in the kept buffers.
  virtual void DrawRibbon(const Texture* texture, std::span<const RibbonPoint> points,
                          bool textured, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    RibbonBuilder::Build(points, textured, vertices, indices);
    DrawTriangles(texture, vertices, indices);
  }
  // Drawing outside `rect` is cut off until the clip is cleared with nullopt.
  virtual void SetClip(std::optional<ScreenRect> rect) = 0;
  // Drawing between the two may be held back and done at EndFrame, so every texture drawn
  // must live until then.
  virtual void BeginFrame() {}
  virtual void EndFrame() {}
};

}  // namespace engine
