#include "engine/render/offscreen_backend.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/render/argb.h"
#include "engine/render/piece_shape.h"
#include "engine/render/rect_blitter.h"
#include "engine/render/upright_rect.h"

namespace engine {

namespace {
constexpr long kMaxPixels = 1L << 26;
// More threads than this share out too few rows to pay for themselves.
constexpr int kMostThreads = 8;
// Bands share out unevenly (sky above, balls and trails below) and a thread may be held up:
// several bands per thread let the free ones take up the rest.
constexpr int kBandsPerThread = 8;
// Commands recorded before the raster threads get to see them: enough to pay for a thread's
// look at every band, few enough that the threads keep up with the recording.
constexpr std::size_t kPublishEvery = 24;
// A command over this share of the rows or more is work enough for every thread at once.
constexpr float kWideShare = 0.25f;

bool Unclipped(const RasterTarget& t) {
  return t.clipX0 == 0 && t.clipY0 == 0 && t.clipX1 == t.width && t.clipY1 == t.height;
}
}  // namespace

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height,
                                                           std::string& error) {
  if (width < 0 || height < 0 || static_cast<long>(width) * height > kMaxPixels) {
    error = "an offscreen picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels cannot be made";
    return nullptr;
  }
  return std::unique_ptr<OffscreenBackend>(new OffscreenBackend(width, height));
}

OffscreenBackend::OffscreenBackend(int width, int height)
    : pixels_(static_cast<std::size_t>(width) * height),
      workers_(RasterWorkers::Usable(kMostThreads) - 1),
      bands_drawing_(workers_),
      bands_(workers_.threads() > 0 ? (workers_.threads() + 1) * kBandsPerThread : 1) {
  target_.pixels = pixels_.data();
  target_.width = width;
  target_.height = height;
  SetClipBox(std::nullopt);
}

void OffscreenBackend::OutputSize(int& width, int& height) const {
  width = target_.width;
  height = target_.height;
}

// The words hold what SDL's blending leaves in a surface, so they are read back as they are.
PixelBuffer OffscreenBackend::ReadPixels() const {
  PixelBuffer out(target_.width, target_.height);
  std::uint8_t* bytes = out.data();
  for (std::uint32_t p : pixels_) {
    *bytes++ = static_cast<std::uint8_t>(p >> 16);
    *bytes++ = static_cast<std::uint8_t>(p >> 8);
    *bytes++ = static_cast<std::uint8_t>(p);
    *bytes++ = static_cast<std::uint8_t>(p >> 24);
  }
  return out;
}

void OffscreenBackend::SetBands(int bands) {
  bands_ = std::clamp(bands, 1, std::max(target_.height, 1));
}

void OffscreenBackend::BeginFrame() {
  recording_ = true;
  list_start_ = target_;
  bands_drawing_.Start(list_, list_start_, bands_);
}

void OffscreenBackend::EndFrame() {
  recording_ = false;
  Finish();
}

// Not a clear: a layer over the whole picture may yet drop it, while nothing was published.
template <class T>
bool OffscreenBackend::Wide() const {
  return !std::is_same_v<T, DrawList::Clear> &&
         list_.lastRows() >= kWideShare * static_cast<float>(target_.height);
}

template <class T, class... Fields>
void OffscreenBackend::Submit(Fields&&... fields) {
  list_.Add<T>(std::forward<Fields>(fields)...);
  if (!recording_) {
    list_start_ = target_;
    bands_drawing_.Start(list_, list_start_, 1);
    Finish();
  } else if (list_.size() - list_.published() >= kPublishEvery || Wide<T>()) {
    list_.Publish();
  }
}

void OffscreenBackend::Finish() {
  list_.Publish();
  bands_drawing_.Finish();
  list_.Reset();
}

void OffscreenBackend::Clear(Color color) {
  Submit<DrawList::Clear>(argb::Premultiply({color.r, color.g, color.b, 1}));
}

void OffscreenBackend::FillRect(const ScreenRect& rect, Color color) {
  Submit<DrawList::Fill>(rect.x, rect.y, rect.w, rect.h, argb::Premultiply(color));
}

// Texture caches are filled here, on the caller's thread, so that drawing only reads them.
void OffscreenBackend::DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv,
                                Color tint) {
  std::optional<UprightRect> rect = UprightRect::Of(corners);
  if (!texture) {
    if (rect) {
      Submit<DrawList::Fill>(rect->x, rect->y, rect->w, rect->h, argb::Premultiply(tint));
    } else {
      Submit<DrawList::FlatQuad>(corners, argb::Premultiply(tint));
    }
    return;
  }
  if (texture->width() <= 0 || texture->height() <= 0) return;
  float tw = static_cast<float>(texture->width());
  float th = static_cast<float>(texture->height());
  ScreenRect texels{uv.x * tw, uv.y * th, uv.w * tw, uv.h * th};
  if (rect && uv.w > 0 && uv.h > 0) {
    RectBlitter::Plan plan =
        RectBlitter::Prepare(*rect, *texture, texels, argb::Tint::Of(tint), workers_);
    // An opaque layer over the whole picture hides all the frame drew so far (the clear under
    // the sky): it is not drawn.
    // Once the threads may have drawn some of it, it is only drawn over.
    if (recording_ && list_.published() == 0 && Unclipped(target_) &&
        RectBlitter::Covers(target_, *rect, plan)) {
      list_.Reset();
      list_start_ = target_;
    }
    Submit<DrawList::Copy>(*rect, std::move(plan));
  } else {
    texture->premultiplied();
    Submit<DrawList::TexturedQuad>(corners, texture, texels, argb::Tint::Of(tint));
  }
}

bool OffscreenBackend::DrawAsQuad(const Texture* texture, const Vertex& a, const Vertex& b,
                                  const Vertex& c, const Vertex& d) {
  if (!PieceShape::OneColourRect(a, b, c, d)) return false;
  DrawQuad(texture, {a.position, b.position, c.position, d.position},
           {a.uv.x, a.uv.y, c.uv.x - a.uv.x, c.uv.y - a.uv.y}, a.color);
  return true;
}

bool OffscreenBackend::DrawAsPiece(const Texture* texture, const Vertex& a, const Vertex& b,
                                   const Vertex& c, const Vertex& d) {
  if (texture || !PieceShape::IsRibbonPiece(a, b, c, d)) return false;
  Submit<DrawList::RibbonPiece>(Quad{a.position, b.position, c.position, d.position}, a.color,
                                b.color);
  return true;
}

bool OffscreenBackend::DrawAsOne(const Texture* texture, std::span<const Vertex> vertices,
                                 const int* at) {
  if (at[3] != at[0] || at[4] != at[2]) return false;
  const Vertex& a = vertices[at[0]];
  const Vertex& b = vertices[at[1]];
  const Vertex& c = vertices[at[2]];
  const Vertex& d = vertices[at[5]];
  return DrawAsQuad(texture, a, b, c, d) || DrawAsPiece(texture, a, b, c, d);
}

void OffscreenBackend::DrawPiece(const Texture* texture, const Vertex& a, const Vertex& b,
                                 const Vertex& c, const Vertex& d) {
  if (DrawAsQuad(texture, a, b, c, d) || DrawAsPiece(texture, a, b, c, d)) return;
  Submit<DrawList::Triangle>(texture, a, b, c);
  Submit<DrawList::Triangle>(texture, a, c, d);
}

void OffscreenBackend::DrawRibbon(const Texture* texture, std::span<const RibbonPoint> points,
                                  bool textured, std::vector<Vertex>& /*vertices*/,
                                  std::vector<int>& /*indices*/) {
  if (!texture && !textured) {
    if (points.size() < 2) return;
    RibbonBuilder::Reach reach = RibbonBuilder::ReachOf(points);
    Submit<DrawList::Ribbon>(list_.Keep(points), reach.top, reach.bottom);
    // A ribbon is drawn piece by piece: a long one is work enough to hand out at once.
    if (recording_ && points.size() > kPublishEvery) list_.Publish();
    return;
  }
  if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
  if (texture) texture->premultiplied();
  PieceSink sink(*this, texture);
  RibbonBuilder::Build(points, textured, sink);
}

void OffscreenBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
  if (texture) texture->premultiplied();
  auto valid = [&](std::size_t from, std::size_t count) {
    for (std::size_t k = from; k < from + count; ++k) {
      if (indices[k] < 0 || static_cast<std::size_t>(indices[k]) >= vertices.size()) return false;
    }
    return true;
  };
  std::size_t i = 0;
  while (i + 3 <= indices.size()) {
    if (i + 6 <= indices.size() && valid(i, 6) && DrawAsOne(texture, vertices, &indices[i])) {
      i += 6;
      continue;
    }
    if (valid(i, 3)) {
      Submit<DrawList::Triangle>(texture, vertices[indices[i]], vertices[indices[i + 1]],
                                 vertices[indices[i + 2]]);
    }
    i += 3;
  }
}

void OffscreenBackend::SetClip(std::optional<ScreenRect> rect) {
  SetClipBox(rect);
  if (recording_) {
    list_.Add<DrawList::Clip>(target_.clipX0, target_.clipY0, target_.clipX1, target_.clipY1);
  }
}

void OffscreenBackend::SetClipBox(std::optional<ScreenRect> rect) {
  target_.clipX0 = 0;
  target_.clipY0 = 0;
  target_.clipX1 = target_.width;
  target_.clipY1 = target_.height;
  if (!rect) return;
  int x = static_cast<int>(std::floor(rect->x));
  int y = static_cast<int>(std::floor(rect->y));
  target_.clipX0 = std::clamp(x, 0, target_.width);
  target_.clipY0 = std::clamp(y, 0, target_.height);
  target_.clipX1 =
      std::clamp(x + static_cast<int>(std::ceil(rect->w)), target_.clipX0, target_.width);
  target_.clipY1 =
      std::clamp(y + static_cast<int>(std::ceil(rect->h)), target_.clipY0, target_.height);
}

}  // namespace engine
