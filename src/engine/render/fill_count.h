#pragma once
// A backend in front of another that hands every call on and counts the pixels it covers on
// screen (inside the output and the clip), so a report can tell how many screens of pixels a
// frame fills. Blending and texture make no difference to the count; the clear parts a large
// texture's copy leaves out do.
#include <memory>

#include "engine/render/render_backend.h"

namespace engine {

class FillCount : public RenderBackend {
 public:
  explicit FillCount(std::unique_ptr<RenderBackend> target) : target_(std::move(target)) {}

  RenderBackend& target() const { return *target_; }
  // Pixels covered since the start, a pixel drawn twice counting twice.
  double pixels() const { return pixels_; }

  void OutputSize(int& width, int& height) const override { target_->OutputSize(width, height); }
  void Present() override { target_->Present(); }
  PixelBuffer ReadPixels() const override { return target_->ReadPixels(); }

  void Clear(Color color) override;
  void FillRect(const ScreenRect& rect, Color color) override;
  void DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  void SetClip(std::optional<ScreenRect> rect) override;
  void BeginFrame() override { target_->BeginFrame(); }
  void EndFrame() override { target_->EndFrame(); }

 private:
  // The output, cut down to the clip.
  ScreenRect Visible() const;

  std::unique_ptr<RenderBackend> target_;
  std::optional<ScreenRect> clip_;
  double pixels_ = 0;
};

}  // namespace engine
