#pragma once
// A frame's drawing calls, recorded instead of drawn, so a window can tell a frame that would
// look the same as the one on show and skip it: the same when it makes the same calls on the
// same textures with the same colours and texture coordinates, and no position or width lies
// kTolerance pixels or more from the one on show (a slow animation is then drawn as often as it
// moves that far, not at every frame). Replay hands the calls on to a backend and keeps them as
// the frame on show.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

class FrameRecord : public RenderBackend {
 public:
  static constexpr float kTolerance = 1.0f;

  // Sizes and read-backs come from `target`.
  explicit FrameRecord(RenderBackend& target) : target_(target) {}

  void OutputSize(int& width, int& height) const override { target_.OutputSize(width, height); }
  void Present() override {}
  PixelBuffer ReadPixels() const override { return target_.ReadPixels(); }

  void Clear(Color color) override;
  void FillRect(const ScreenRect& rect, Color color) override;
  void DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  void DrawRibbon(const Texture* texture, std::span<const RibbonPoint> points, bool textured,
                  std::vector<Vertex>& vertices, std::vector<int>& indices) override;
  void SetClip(std::optional<ScreenRect> rect) override;

  // Starts recording a frame.
  void Reset();
  // Whether the frame recorded so far makes the calls of the frame on show.
  bool SameAsShown() const;
  // Draws the recorded calls on `backend`, between its BeginFrame and EndFrame.
  void Replay(RenderBackend& backend);
  // Nothing counts as on show until the next replay (the window lost its contents).
  void Forget() { shown_ = false; }

 private:
  enum class Call : std::uint8_t { Clear, FillRect, Quad, Triangles, Ribbon, Clip, NoClip };

  template <class T>
  void Put(const T& value);
  void PutTexture(const Texture* texture);
  void PutPlace(Vec2 point);

  RenderBackend& target_;
  // The calls one after another: each call's tag, then its arguments as they are in memory,
  // but for positions and widths, which go to `places_` in the same order.
  std::vector<std::byte> bytes_;
  std::vector<float> places_;
  std::vector<std::byte> shown_bytes_;
  std::vector<float> shown_places_;
  bool shown_ = false;
  // The textures in the order the calls name them (the bytes hold their serials).
  std::vector<const Texture*> textures_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<RibbonPoint> ribbon_;
};

}  // namespace engine
