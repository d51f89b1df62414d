#pragma once
// Draws into a picture in memory with our own rasteriser: no video driver and no SDL renderer.
// Headless runs, tests and screenshots use it. Upright quads are copied row by row, turned ones
// filled span by span, other triangles filled one by one. Between BeginFrame and EndFrame the
// calls are recorded and drawn in horizontal bands on a few threads as they come; EndFrame
// returns when the frame is drawn. Every pixel comes out the same whatever the number of bands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_bands.h"
#include "engine/render/raster_target.h"
#include "engine/render/raster_workers.h"
#include "engine/render/render_backend.h"

namespace engine {

class OffscreenBackend : public RenderBackend {
 public:
  // Null, with `error` set, when the picture cannot be made.
  static std::unique_ptr<OffscreenBackend> Create(int width, int height, std::string& error);

  void OutputSize(int& width, int& height) const override;
  void Present() override {}
  PixelBuffer ReadPixels() const override;

  void Clear(Color color) override;
  void FillRect(const ScreenRect& rect, Color color) override;
  void DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  // An untextured ribbon is recorded whole and each band builds the pieces in its rows; a
  // textured one is recorded piece by piece as the builder makes it.
  void DrawRibbon(const Texture* texture, std::span<const RibbonPoint> points, bool textured,
                  std::vector<Vertex>& vertices, std::vector<int>& indices) override;
  void SetClip(std::optional<ScreenRect> rect) override;
  void FrameComing() override { workers_.Wake(); }
  void BeginFrame() override;
  void EndFrame() override;

  // Bands a recorded frame is cut into; 1 draws it all on the caller's thread.
  int bands() const { return bands_; }
  void SetBands(int bands);

 private:
  OffscreenBackend(int width, int height);
  template <class T, class... Fields>
  void Submit(Fields&&... fields);
  // Whether the command of type T just added reaches enough rows to publish it at once.
  template <class T>
  bool Wide() const;
  void Finish();
  void SetClipBox(std::optional<ScreenRect> rect);
  class PieceSink final : public RibbonBuilder::Sink {
   public:
    PieceSink(OffscreenBackend& backend, const Texture* texture)
        : backend_(backend), texture_(texture) {}
    void Piece(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) override {
      backend_.DrawPiece(texture_, a, b, c, d);
    }

   private:
    OffscreenBackend& backend_;
    const Texture* texture_;
  };

  // The six indices from `at`, when they are triangles (a b c) and (a c d), drawn as one quad
  // or one ribbon piece if they make one; false otherwise.
  bool DrawAsOne(const Texture* texture, std::span<const Vertex> vertices, const int* at);
  // Triangles (a b c) and (a c d), as one quad or ribbon piece if they make one.
  void DrawPiece(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c,
                 const Vertex& d);
  // Draws a b c d as one quad when they make an upright rectangle of one colour with its
  // texture region laid straight; false otherwise.
  bool DrawAsQuad(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c,
                  const Vertex& d);
  // Records a b c d as one ribbon piece when they make a convex quad, untextured, coloured
  // alike at each end; false otherwise.
  bool DrawAsPiece(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c,
                   const Vertex& d);

  std::vector<std::uint32_t> pixels_;
  // The clip as set now, and as it was when the calls waiting in the list began.
  RasterTarget target_;
  RasterTarget list_start_;
  DrawList list_;
  bool recording_ = false;
  RasterWorkers workers_;
  FrameBands bands_drawing_;
  int bands_;
};

}  // namespace engine
