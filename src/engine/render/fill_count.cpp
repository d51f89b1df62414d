/*
 * Each drawing call adds the on-screen area of its shape to a running total and then passes on
 * unchanged to the wrapped backend. The area is measured against the output cut down to the
 * current clip, so the clip is kept here as well as handed on. The total only grows, as nothing
 * here resets it per frame.
 */
#include "engine/render/fill_count.h"

#include <algorithm>

#include "engine/render/clipped_area.h"

namespace engine {

ScreenRect FillCount::Visible() const {
  int width = 0;
  int height = 0;
  OutputSize(width, height);
  ScreenRect out{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (!clip_) return out;
  float left = std::max(out.x, clip_->x);
  float top = std::max(out.y, clip_->y);
  float right = std::min(out.x + out.w, clip_->x + clip_->w);
  float bottom = std::min(out.y + out.h, clip_->y + clip_->h);
  // A clip wholly outside the output gives a negative extent, cut to zero: on an output 800 wide,
  // a clip at x 900 gives left 900, right 800 and width 0.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void FillCount::Clear(Color color) {
  int width = 0;
  int height = 0;
  OutputSize(width, height);
  // The whole output counts, whatever the clip. Widening before the product keeps it out of int
  // range limits.
  pixels_ += static_cast<double>(width) * height;
  target_->Clear(color);
}

void FillCount::FillRect(const ScreenRect& rect, Color color) {
  const Vec2 corners[4] = {{rect.x, rect.y},
                           {rect.x + rect.w, rect.y},
                           {rect.x + rect.w, rect.y + rect.h},
                           {rect.x, rect.y + rect.h}};
  pixels_ += ClippedArea::Of(corners, Visible());
  target_->FillRect(rect, color);
}

// A texture's clear parts are left out of its copy (see TextureCells): counted as evenly
// spread, which holds for a texture drawn whole.
void FillCount::DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) {
  float share = texture ? texture->cells().drawnShare() : 1;
  pixels_ += ClippedArea::Of(corners, Visible()) * share;
  target_->DrawQuad(texture, corners, uv, tint);
}

void FillCount::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
  ScreenRect visible = Visible();
  // Adding to i rather than subtracting from the unsigned size keeps an empty list from wrapping
  // round; one or two leftover indices are not counted.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 corners[3] = {vertices[indices[i]].position, vertices[indices[i + 1]].position,
                             vertices[indices[i + 2]].position};
    pixels_ += ClippedArea::Of(corners, visible);
  }
  target_->DrawTriangles(texture, vertices, indices);
}

void FillCount::SetClip(std::optional<ScreenRect> rect) {
  clip_ = rect;
  target_->SetClip(rect);
}

}  // namespace engine
